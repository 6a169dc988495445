/*
 * Reads the car's `walk` flag every frame and turns the tyre a fixed step while it is set.
 */
#include "flow/traffic/rotatetyre.h"

#include "flow/traffic/avoidtrafic.h"

namespace shelter {

namespace {
constexpr float kDegreesPerFrame = 10.0f;
}  // namespace

void rotatetyre::Update() {
  if (Ref<avoidtrafic>(mycar->GetComponent<avoidtrafic>())->walk) {
    transform().Rotate({kDegreesPerFrame, 0.0f, 0.0f});
  }
}

}  // namespace shelter
