/*
 * Hands the whole turn to one linear local-rotation tween at Start, so nothing here runs per
 * frame.
 */
#include "flow/scenery/RotationHelper.h"

#include "engine/tween/TweenSystem.h"

namespace shelter {

void RotationHelper::Start() {
  Tweens()
      .RotateLocal(*this, transform(), {static_cast<float>(rotation), 0.0f, 0.0f}, duration,
                   Ease::Linear)
      .SetLoops(-1);
}

}  // namespace shelter
