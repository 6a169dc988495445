/*
 * Each Update turns the object, settles the crouch, then makes a single CharacterMover::Move from
 * the walking velocity and a vertical speed kept here between frames. Walking follows the yaw just
 * applied, and its speed depends on the crouch just decided, so that order matters. Awake records
 * the standing sizes that crouching later returns to.
 */
#include "engine/physics/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMover.h"
#include "platform/Log.h"

namespace engine {

void FirstPersonController::Awake() {
  mover_ = GetComponent<CharacterMover>();
  if (mover_ == nullptr) {
    platform::Log::Error("Physics: FirstPersonController on '" + name() +
                         "' needs a CharacterMover on the same object; add one");
    return;
  }
  standHeight_ = mover_->height;
  standCenterY_ = mover_->center.y;
  if (Transform* camera = cameraTransform.get()) cameraStandY_ = camera->localPosition.y;
}

void FirstPersonController::Update() {
  const auto dt = static_cast<float>(Time::deltaTime);
  // Leaving here while time stands still also keeps a queued jump for the next running frame.
  if (mover_ == nullptr || dt <= 0.0f) return;
  Look();
  Crouch();

  Vector2 axes = moveInput;
  if (glm::length(axes) > 1.0f) axes = glm::normalize(axes);  // diagonals are not faster
  const float speed = crouching_ ? crouchSpeed : runHeld ? runSpeed : walkSpeed;
  const Transform& t = transform();
  Vector3 forward = t.forward();
  forward.y = 0.0f;
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : Vec3::forward;
  const Vector3 right(forward.z, 0.0f, -forward.x);
  const Vector3 walk = (forward * axes.y + right * axes.x) * speed;

  if (mover_->isGrounded()) {
    verticalSpeed_ = -1.0f;  // a small push keeps the mover on the ground over bumps
    // The launch speed that peaks at jumpHeight: gravity 20 and height 1 give sqrt(40), about 6.3
    // m/s.
    if (jumpQueued_ && !crouching_) verticalSpeed_ = std::sqrt(2.0f * gravity * jumpHeight);
  }
  // Cleared even in the air, so an early press does not fire on landing.
  jumpQueued_ = false;
  verticalSpeed_ -= gravity * dt;
  const int flags = mover_->Move((walk + Vector3(0.0f, verticalSpeed_, 0.0f)) * dt);
  // Without this the mover would press against the ceiling until gravity used up the rise.
  if ((flags & kCollidedAbove) != 0 && verticalSpeed_ > 0.0f) verticalSpeed_ = 0.0f;
}

void FirstPersonController::Look() {
  transform().Rotate(Vector3(0.0f, lookInput.x * lookDegrees, 0.0f), Space::World);
  pitch_ = std::clamp(pitch_ - lookInput.y * lookDegrees, -pitchLimit, pitchLimit);
  if (Transform* camera = cameraTransform.get()) {
    camera->localRotation = EulerToQuaternion(Vector3(pitch_, 0.0f, 0.0f));
  }
}

void FirstPersonController::Crouch() {
  const float lowered = standHeight_ - crouchHeight;
  if (crouchHeld && !crouching_) {
    crouching_ = true;
  } else if (!crouchHeld && crouching_ &&
             mover_->Fits(standHeight_,
                          Vector3(mover_->center.x, standCenterY_, mover_->center.z))) {
    crouching_ = false;  // stands up only where the head has room
  }
  // The feet stay put: the capsule shrinks from the top and the camera comes down with it.
  mover_->height = crouching_ ? crouchHeight : standHeight_;
  // Going from 1.8 to 1.0 lowers the centre by 0.4, from 0.9 to 0.5, so the capsule's bottom stays
  // at 0.
  mover_->center.y = crouching_ ? standCenterY_ - lowered * 0.5f : standCenterY_;
  if (Transform* camera = cameraTransform.get()) {
    camera->localPosition.y = crouching_ ? cameraStandY_ - lowered : cameraStandY_;
  }
}

}  // namespace engine
