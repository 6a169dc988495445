/*
 * Keeps a smoothed heading, yaw_, and places the camera behind the target along that heading
 * rather than the car's own. Snap sets heading and position outright, while LateUpdate eases both
 * and then looks at the car again.
 */
#include "engine/vehicle/DrivingCamera.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {

float YawOf(const Transform& t) {
  const Vector3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// The resting place behind a target facing yawDegrees.
Vector3 Behind(const Transform& target, float yawDegrees, float distance, float height) {
  const float yaw = glm::radians(yawDegrees);
  const Vector3 back(-std::sin(yaw), 0.0f, -std::cos(yaw));
  return target.position() + back * distance + Vector3(0.0f, height, 0.0f);
}

}  // namespace

void DrivingCamera::OnEnable() { Snap(); }

void DrivingCamera::Snap() {
  Transform* car = target.get();
  if (car == nullptr) return;
  yaw_ = YawOf(*car);
  Place(Behind(*car, yaw_, distance, height));
}

void DrivingCamera::LateUpdate() {
  Transform* car = target.get();
  const auto dt = static_cast<float>(Time::deltaTime);
  if (car == nullptr || dt <= 0.0f) return;
  // The shortest way round to the car's heading.
  const float wanted = YawOf(*car);
  // From yaw -170 to a wanted 170 the difference is 340, which becomes -20. yaw_ may run past
  // ±180, which the sine and cosine in Behind accept.
  const float turn = std::remainder(wanted - yaw_, 360.0f);
  yaw_ += turn * (1.0f - std::exp(-rotationDamping * dt));
  const Vector3 goal = Behind(*car, yaw_, distance, height);
  const Vector3 here = transform().position();
  Place(here + (goal - here) * (1.0f - std::exp(-positionDamping * dt)));
}

// Needs a target, which both callers check first. LookAt comes after the move because the
// direction depends on the new position.
void DrivingCamera::Place(const Vector3& position) {
  Transform& t = transform();
  t.SetPosition(position);
  t.LookAt(target->position() + Vector3(0.0f, lookHeight, 0.0f));
}

}  // namespace engine
