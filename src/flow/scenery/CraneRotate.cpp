/*
 * Scales the turn by frame time: 90 degrees per second over 0.02 seconds gives 1.8 degrees.
 */
#include "flow/scenery/CraneRotate.h"

namespace shelter {

void CraneRotate::Update() {
  transform().Rotate({0.0f, static_cast<float>(Time::deltaTime) * speed, 0.0f});
}

}  // namespace shelter
