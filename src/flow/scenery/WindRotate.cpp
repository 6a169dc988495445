/*
 * Turns the object about x by frame time times a fixed rate: 0.02 s gives 4 degrees.
 */
#include "flow/scenery/WindRotate.h"

namespace shelter {

namespace {
constexpr float kDegreesPerSecond = 200.0f;
}  // namespace

void WindRotate::Update() {
  transform().Rotate({static_cast<float>(Time::deltaTime) * kDegreesPerSecond, 0.0f, 0.0f});
}

}  // namespace shelter
