// FirstPersonController: walks, turns, runs, jumps and crouches the player's CharacterMover
// from input axes the caller sets each frame.
//
// Owns: the player's speeds, look limits, jump and crouch tuning, and the run-time state
// (vertical speed, pitch, crouching).
// Depends on: a CharacterMover on the same object; an optional camera transform (a child)
// that takes the pitch, while the object itself takes the yaw.
// Never: reads devices; the input facility (or a test) writes moveInput, lookInput, runHeld,
// crouchHeld and calls Jump. It does not move while timeScale is 0 (game time stands still).
// Design decision: movement runs in Update on game time, not in FixedUpdate, so the view moves
// smoothly every frame; cost: the mover sweeps once per frame instead of once per step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class CharacterMover;

class FirstPersonController : public Component {
 public:
  // Input for this frame: moveInput.x strafes right, .y walks forward, in [-1, 1]; lookInput.x
  // turns right, .y looks up, by lookDegrees per unit. A look input is this frame's movement (a
  // mouse's pixels, a finger's drag), not a rate: the same movement turns the same angle at
  // any frame rate.
  Vector2 moveInput{0.0f};
  Vector2 lookInput{0.0f};
  bool runHeld = false;
  bool crouchHeld = false;
  void Jump() { jumpQueued_ = true; }  // taken at the next Update when on the ground

  Ref<Transform> cameraTransform;
  float walkSpeed = 3.0f;  // m/s
  float runSpeed = 6.0f;
  float crouchSpeed = 1.5f;
  float lookDegrees = 2.0f;   // degrees per unit of look input
  float pitchLimit = 85.0f;   // degrees up and down
  float jumpHeight = 1.0f;    // metres
  float gravity = 20.0f;      // m/s², a little stronger than the world's for a snappy jump
  float crouchHeight = 1.0f;  // capsule height while crouching

  bool isCrouching() const { return crouching_; }
  float pitch() const { return pitch_; }
  float verticalSpeed() const { return verticalSpeed_; }

  void Awake() override;
  void Update() override;

 private:
  void Look();
  void Crouch();

  CharacterMover* mover_ = nullptr;
  float verticalSpeed_ = 0.0f;
  float pitch_ = 0.0f;
  float standHeight_ = 0.0f;
  float standCenterY_ = 0.0f;
  float cameraStandY_ = 0.0f;
  bool crouching_ = false;
  bool jumpQueued_ = false;
};

}  // namespace engine
