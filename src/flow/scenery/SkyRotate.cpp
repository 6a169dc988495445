/*
 * Adds a small turn about z each frame, scaled by frame time.
 */
#include "flow/scenery/SkyRotate.h"

namespace shelter {

void SkyRotate::Update() {
  transform().Rotate({0.0f, 0.0f, static_cast<float>(Time::deltaTime) * speed});
}

}  // namespace shelter
