/*
 * Turns emitter settings into moving dots, one Step per drawn frame. Step keeps a Stream for each
 * emitter in the registry, moves its older particles with Advance, adds new ones with Spawn and
 * copies the result out with Append. A stream whose emitter was missing this frame passes its
 * particles to fading_, which runs on the last copied Looks until they die.
 */
#include "engine/render/ParticleSimulator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/RendererRegistry.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

float ParticleSimulator::Random() {
  // xorshift32: quick, and the look needs no better.
  seed_ ^= seed_ << 13;
  // The seed must never be zero, since xorshift would then return zero forever.
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

// Draws points in a cube until one lands in the unit ball, which favours no direction; about half
// the tries succeed.
glm::vec3 ParticleSimulator::RandomInBall() {
  for (;;) {
    const glm::vec3 p(Random() * 2.0f - 1.0f, Random() * 2.0f - 1.0f, Random() * 2.0f - 1.0f);
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

void ParticleSimulator::Spawn(const ParticleEmitter& emitter, Stream& stream, int count,
                              const glm::vec3& origin, const glm::mat3& axes) {
  // An emitter never holds more than a few seconds' worth, whatever its numbers say.
  constexpr std::size_t kMostParticles = 2000;
  // Past the cap the rest of `count` is dropped, not postponed.
  for (int i = 0; i < count && stream.particles.size() < kMostParticles; ++i) {
    Particle p;
    p.position = origin + RandomInBall() * emitter.radius;
    p.velocity = axes * emitter.velocity + RandomInBall() * emitter.spread;
    p.age = 0.0f;
    stream.particles.push_back(p);
  }
}

void ParticleSimulator::Advance(const Looks& looks, float dt, std::vector<Particle>& particles) {
  // Append uses the same floor; keep the two equal, so that age / life stays below 1 and never
  // divides by zero.
  const float life = std::max(looks.lifetime, 0.01f);
  // Drag 2 over 0.1 s keeps 0.8 of the velocity; the clamp stops strong drag from reversing the
  // flight.
  const float keep = std::max(0.0f, 1.0f - looks.drag * dt);
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity = p.velocity * keep + looks.gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles, [life](const Particle& p) { return p.age >= life; });
}

void ParticleSimulator::Append(const Looks& looks, const std::vector<Particle>& particles,
                               std::vector<SceneParticle>& out) {
  const float life = std::max(looks.lifetime, 0.01f);
  for (const Particle& p : particles) {
    const float f = p.age / life;
    SceneParticle dot;
    dot.position = p.position;
    dot.size = looks.startSize + (looks.endSize - looks.startSize) * f;
    dot.color = looks.startColor + (looks.endColor - looks.startColor) * f;
    dot.glow = looks.glow;
    out.push_back(dot);
  }
}

void ParticleSimulator::Step(const RendererRegistry& registry, float deltaTime, float countScale,
                             std::vector<SceneParticle>& out) {
  for (auto& [emitter, stream] : streams_) stream.seen = false;
  // A half-second stall counts as 0.1 s, so particles do not leap.
  const float dt = std::clamp(deltaTime, 0.0f, 0.1f);
  for (const ParticleEmitter* emitter : registry.emitters()) {
    Stream& stream = streams_[emitter];
    stream.seen = true;
    // Where particles are born: the emitter, or a place in front of the camera.
    const Transform& t = emitter->transform();
    glm::vec3 origin = t.position();
    glm::mat3 axes = glm::mat3_cast(t.rotation());
    // Without a main camera the emitter's own place and axes stand.
    if (const Camera* camera = emitter->inFrontOfCamera ? Camera::main() : nullptr) {
      axes = glm::mat3_cast(camera->transform().rotation());
      origin = camera->transform().position() + axes * emitter->cameraOffset;
    }
    const bool shown = emitter->burstWhenShown && emitter->burstWhenShown->activeInHierarchy();
    // Starting from the current place and visibility gives a first speed of 0 and no burst for an
    // object already showing.
    if (!stream.started) {
      // Bursts asked for before the emitter first showed are not replayed.
      stream.bursts = emitter->bursts();
      stream.shown = shown;
      stream.lastPosition = origin;
      stream.started = true;
    }
    const float speed = dt > 0.0f ? glm::length(origin - stream.lastPosition) / dt : 0.0f;
    stream.lastPosition = origin;
    stream.looks = {emitter->lifetime, emitter->drag,       emitter->gravity,  emitter->startSize,
                    emitter->endSize,  emitter->startColor, emitter->endColor, emitter->glow};
    // Age and move what is alive, drop what has lived out its life.
    Advance(stream.looks, dt, stream.particles);
    // Then the newly born: the stream's share of this frame, and any new bursts.
    if (emitter->emitting && speed >= emitter->emitAboveSpeed) {
      // Rate 20 at scale 0.5 and 0.016 s owes 0.16 a frame: the seventh frame reaches 1.12, bears
      // one and carries 0.12 over.
      stream.owed += emitter->rate * countScale * dt;
      const int born = static_cast<int>(stream.owed);
      stream.owed -= static_cast<float>(born);
      Spawn(*emitter, stream, born, origin, axes);
    }
    const bool newlyShown = shown && !stream.shown;
    stream.shown = shown;
    // A changed counter and a fresh showing in the same frame make one burst between them.
    if (emitter->bursts() != stream.bursts || newlyShown) {
      stream.bursts = emitter->bursts();
      Spawn(*emitter, stream,
            std::max(1, static_cast<int>(std::lround(emitter->burstCount * countScale))), origin,
            axes);
    }
    Append(stream.looks, stream.particles, out);
  }
  // An emitter no longer showing: what it threw finishes its flight on its own.
  for (auto& [emitter, stream] : streams_) {
    // Must run before the erase below, which would destroy the particles; the emitter pointer is
    // not followed here.
    if (!stream.seen && !stream.particles.empty()) {
      fading_.push_back({stream.looks, std::move(stream.particles)});
    }
  }
  std::erase_if(streams_, [](const auto& entry) { return !entry.second.seen; });
  for (Fading& fading : fading_) {
    // Particles handed over just now were not advanced above, so they miss no frame.
    Advance(fading.looks, dt, fading.particles);
    Append(fading.looks, fading.particles, out);
  }
  std::erase_if(fading_, [](const Fading& fading) { return fading.particles.empty(); });
}

// Emitters seen again afterwards start as new, without replaying old bursts.
void ParticleSimulator::Forget() {
  streams_.clear();
  fading_.clear();
}

std::size_t ParticleSimulator::liveCount() const {
  std::size_t count = 0;
  for (const auto& [emitter, stream] : streams_) count += stream.particles.size();
  for (const Fading& fading : fading_) count += fading.particles.size();
  return count;
}

}  // namespace engine
