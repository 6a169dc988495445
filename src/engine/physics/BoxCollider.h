// BoxCollider: a box of `size` around `center`, in the object's local axes and scale.
//
// Owns: its size. Depends on: Collider (registration, trigger flag, centre), Bullet's box.
// Never: has a negative extent; a negative size is used by its absolute value.
// Design decision: the box is rebuilt when size or lossyScale change rather than scaled in
// place, so a box scaled at run time keeps its margin right; cost: one allocation per change.
// The navigation builder reads center, size and the transform of walkable boxes directly.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 size{1.0f};

  Vector3 LocalHalfExtents() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
  std::array<float, 4> ShapeParams() const override;
};

}  // namespace engine
