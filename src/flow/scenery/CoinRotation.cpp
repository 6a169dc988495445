/*
 * Turns distance into degrees: 0.5 metres gives 0.5 degrees, with the same sign whichever way the
 * parent moves.
 */
#include "flow/scenery/CoinRotation.h"

namespace shelter {

void CoinRotation::Update() {
  const Vector3 position = parent->transform().position();
  rotation = glm::distance(oldPosition, position);
  oldPosition = position;
  transform().Rotate({rotation, 0.0f, 0.0f});
}

}  // namespace shelter
