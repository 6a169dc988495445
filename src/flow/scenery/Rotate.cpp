/*
 * Start copies the transform's Euler angles; Update advances only y in that copy and writes all
 * three back.
 */
#include "flow/scenery/Rotate.h"

namespace shelter {

namespace {
constexpr float kDegreesPerSecond = 100.0f;
}  // namespace

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  // A frame of 0.02 s adds 2 degrees.
  angle.y += static_cast<float>(Time::deltaTime) * kDegreesPerSecond;
  transform().SetEulerAngles(angle);
}

}  // namespace shelter
