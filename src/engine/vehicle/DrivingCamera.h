// DrivingCamera: follows a car from behind and above, smoothly, while enabled.
//
// Owns: the follow distance, height, look height and damping; moves only its own transform.
// Depends on: the target transform (the car). Rendering reads the transform later.
// Never: follows a missing target (it stays where it is); moves while timeScale is 0.
// Design decision: exponential smoothing on game time (position and heading separately), so
// the camera lags the car the same way at any frame rate; it jumps straight behind the car
// when it is enabled, so switching to driving never swoops across the scene. Cost: a sharp
// turn shows the car's side for a moment, by design.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class DrivingCamera : public Component {
 public:
  Ref<Transform> target;
  float distance = 7.0f;
  float height = 3.0f;
  float lookHeight = 1.2f;
  float positionDamping = 5.0f;  // 1/s
  float rotationDamping = 3.0f;  // 1/s

  void Snap();  // straight to the resting place behind the target

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Place(const Vector3& position);
  float yaw_ = 0.0f;
};

}  // namespace engine
