/*
 * Pairs one collider with three others at Start; each call covers one pair, so a further wall
 * needs its own call.
 */
#include "flow/scenery/IgnoreTransportVanCollision.h"

#include "engine/physics/Physics.h"

namespace shelter {

void IgnoreTransportVanCollision::Start() {
  Physics::IgnoreCollision(*VanCollider, *WallCollider_0);
  Physics::IgnoreCollision(*VanCollider, *WallCollider_1);
  Physics::IgnoreCollision(*VanCollider, *WallCollider_2);
}

}  // namespace shelter
