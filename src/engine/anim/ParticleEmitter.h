// ParticleEmitter: a source of small soft particles - water, foam, splashes, sparkles, dust,
// a light's glow - that the scene places and game events switch on and off.
//
// Owns: tuning values (rate, life, speed, spread, gravity, size, colours, glow) and the burst
// requests game code makes; no particles.
// Depends on: RendererRegistry, where an enabled emitter of an active object is listed.
// Never: simulates or draws. The windowed front end keeps the particles and moves them; a
// headless run keeps the component (game code enables and bursts it all the same) and never
// spends a cycle on particles.
// Design decision: a burst is a counter game code raises (`Burst`), which the front end
// compares with the one it last saw, so the world is only ever read by the drawing side; the
// cost is that two bursts within one drawn frame show as one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class ParticleEmitter : public Component {
 public:
  // While true (and the component enabled, its object active) particles stream at `rate`.
  bool emitting = true;
  float rate = 40.0f;                   // particles a second while emitting
  float lifetime = 1.0f;                // seconds
  Vector3 velocity{0.0f, 1.0f, 0.0f};   // at birth, in the emitter's own axes, m/s
  float spread = 0.3f;                  // random speed added in any direction, m/s
  float radius = 0.0f;                  // particles are born within this far of the emitter
  Vector3 gravity{0.0f, -9.81f, 0.0f};  // world acceleration, m/s^2
  float drag = 0.0f;                    // fraction of speed lost a second
  float startSize = 0.05f;              // metres across
  float endSize = 0.1f;
  glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};  // display colours; alpha fades
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float glow = 0.0f;  // 0 covers what is behind, 1 adds light to it
  int burstCount = 20;
  // The stream flows only while the emitter moves faster than this (m/s; 0: always), so the
  // dust behind a wheel rises only while the vehicle drives.
  float emitAboveSpeed = 0.0f;
  // A burst each time this object starts showing (the completion panel, say).
  Ref<GameObject> burstWhenShown;
  // Particles are born this far in front of the main camera (its own axes) instead of at the
  // emitter: for what celebrates the player's doing, wherever they stand.
  bool inFrontOfCamera = false;
  Vector3 cameraOffset{0.0f, 0.0f, 1.5f};

  // Throws `burstCount` particles at once (a splash, the sparkles of a finished task).
  void Burst() { ++bursts_; }
  unsigned bursts() const { return bursts_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  unsigned bursts_ = 0;
};

}  // namespace engine
