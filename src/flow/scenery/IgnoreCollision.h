// IgnoreCollision: tells the physics at start that two collision boxes of the scene never
// touch each other. Who calls it: the engine only (Start).
// Depends on: engine physics (Physics::IgnoreCollision, kept while the boxes are disabled and
// dropped when either is destroyed).
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace shelter {

class IgnoreCollision : public Component {
 public:
  Ref<Collider> col_0;
  Ref<Collider> col_1;

  void Start() override;
};

}  // namespace shelter
