#include "engine/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* CarController::Body() const {
  Rigidbody* body = GetComponent<Rigidbody>();
  return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

void CarController::OnEnable() {
  if (Rigidbody* body = GetComponent<Rigidbody>()) {
    savedFriction_ = body->friction;
    body->friction = 0.0f;
  }
}

void CarController::OnDisable() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (body != nullptr && savedFriction_ >= 0.0f) body->friction = savedFriction_;
  savedFriction_ = -1.0f;
  grounded_ = false;
}

void CarController::FixedUpdate() {
  Rigidbody* body = Body();
  grounded_ = false;
  if (body == nullptr || body->isKinematic) {
    forwardSpeed_ = 0.0f;
    return;
  }
  const auto dt = static_cast<float>(Time::fixedDeltaTime);
  const Transform& t = transform();
  RaycastHit ground;
  grounded_ = PhysicsWorld::Of(world()).Raycast(t.position() + t.up() * 0.05f, -t.up(),
                                                groundCheckDistance + 0.05f, LayerMask::kAll,
                                                QueryTriggerInteraction::Ignore, &ground, body);
  const Vector3 velocity = body->velocity();
  forwardSpeed_ = glm::dot(velocity, t.forward());
  if (!grounded_) return;

  // Heading and side along the ground, so a slope does not push the car into it.
  const Vector3 up = ground.normal;
  Vector3 forward = t.forward() - up * glm::dot(t.forward(), up);
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : t.forward();
  const Vector3 right = glm::cross(up, forward);

  float along = glm::dot(velocity, forward);
  float side = glm::dot(velocity, right);
  const float normal = glm::dot(velocity, up);

  const float push = Clamp(throttle, -1.0f, 1.0f);
  const float braking = Clamp01(brake);
  if (braking > 0.0f) {
    along = MoveTowards(along, 0.0f, brakeDeceleration * braking * dt);
  } else if (push > 0.0f) {
    along = along < 0.0f ? MoveTowards(along, 0.0f, brakeDeceleration * push * dt)
                         : MoveTowards(along, maxSpeed * push, acceleration * push * dt);
  } else if (push < 0.0f) {
    along = along > 0.1f ? MoveTowards(along, 0.0f, brakeDeceleration * -push * dt)
                         : MoveTowards(along, maxReverseSpeed * push, acceleration * -push * dt);
  } else {
    along = MoveTowards(along, 0.0f, coastDeceleration * dt);
  }
  side *= std::max(0.0f, 1.0f - grip * dt);
  body->SetVelocity(forward * along + right * side + up * normal);

  // A bicycle model: the yaw rate a car of this wheel base turns at, at this speed, so it
  // cannot turn on the spot and turns the same way backwards as a real car.
  const float angle = glm::radians(Clamp(steering, -1.0f, 1.0f) * maxSteerAngle);
  const float yawRate = along * std::tan(angle) / std::max(wheelBase, 0.1f);
  // Keep upright on the ground: pitch and roll settle towards the ground's normal.
  const Vector3 tilt = glm::cross(t.up(), up) * 5.0f;
  body->SetAngularVelocity(up * yawRate + tilt);
  forwardSpeed_ = along;
}

}  // namespace engine
