// ParticleSimulator: the live particles of every enabled emitter, born, moved and aged each
// drawn frame, and handed to the frame as camera-facing dots.
//
// Owns: per emitter, its particles (place, speed, age) and what it last saw of the emitter's
// bursts; a small random generator.
// Depends on: ParticleEmitter (tuning, bursts), RendererRegistry (which emitters show),
// Transform (where each emitter is, its axes), SceneFrame.
// Never: writes to the world; it only reads emitters, so the game plays the same whether or
// not a window draws it.
// Design decision: particles live in world space once born, so dust stays where the van threw
// it and water falls from where the shower head was; the cost is state per emitter kept here.
// When an emitter stops showing (its object hidden or gone) what it had in the air lives out
// its life from a copy of the emitter's looks, so nothing vanishes mid-flight and nothing
// reads an emitter that may no longer exist.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/SceneFrame.h"

namespace engine {

class ParticleEmitter;
class RendererRegistry;

class ParticleSimulator {
 public:
  // Advances every emitter's particles by `deltaTime` seconds and appends them to `out`.
  // `countScale` (0..1) thins the stream and the bursts (the quality setting).
  void Step(const RendererRegistry& registry, float deltaTime, float countScale,
            std::vector<SceneParticle>& out);

  // Drops every particle in flight (a new scene: what flew in the old one is not in it).
  void Forget();

  std::size_t liveCount() const;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
  };
  // What a particle's flight and looks need of its emitter, copied each frame it shows.
  struct Looks {
    float lifetime = 1.0f;
    float drag = 0.0f;
    glm::vec3 gravity{0.0f};
    float startSize = 0.05f;
    float endSize = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    float glow = 0.0f;
  };
  // Particles left in the air by an emitter that stopped showing.
  struct Fading {
    Looks looks;
    std::vector<Particle> particles;
  };
  struct Stream {
    Looks looks;
    std::vector<Particle> particles;
    float owed = 0.0f;  // fractions of a particle not yet born
    unsigned bursts = 0;
    bool seen = false;
    bool started = false;
    bool shown = false;  // what burstWhenShown was last frame
    glm::vec3 lastPosition{0.0f};
  };

  float Random();  // 0..1
  glm::vec3 RandomInBall();
  void Spawn(const ParticleEmitter& emitter, Stream& stream, int count, const glm::vec3& origin,
             const glm::mat3& axes);
  // Ages and moves `particles`, dropping those that have lived out their life.
  static void Advance(const Looks& looks, float dt, std::vector<Particle>& particles);
  static void Append(const Looks& looks, const std::vector<Particle>& particles,
                     std::vector<SceneParticle>& out);

  std::unordered_map<const ParticleEmitter*, Stream> streams_;
  std::vector<Fading> fading_;
  std::uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace engine
