// IgnoreTransportVanCollision: lets the delivery van drive through three walls - at start the
// van's box is told to ignore each wall box, in the order 0, 1, 2.
// Who calls it: the engine only (Start). A missing box stops at that wall; earlier pairs stay.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace shelter {

class IgnoreTransportVanCollision : public Component {
 public:
  Ref<Collider> VanCollider;
  Ref<Collider> WallCollider_0;
  Ref<Collider> WallCollider_1;
  Ref<Collider> WallCollider_2;

  void Start() override;
};

}  // namespace shelter
