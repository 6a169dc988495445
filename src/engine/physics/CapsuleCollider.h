// CapsuleCollider: a capsule of `radius` and total `height` (caps included) along an axis.
//
// Owns: radius, height and direction (0 = x, 1 = y, 2 = z). Depends on: Collider, Bullet.
// Never: is shorter than a sphere; a height below twice the radius makes a sphere.
// Design decision: the scale along the axis scales the height and the larger of the other two
// scales the radius, as the shape cannot be squashed; cost: a squashed capsule is rounder
// than its transform suggests.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  Vector3 LocalHalfExtents() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
  std::array<float, 4> ShapeParams() const override;

  // The capsule's shape for given values (shared with the character mover).
  static std::unique_ptr<btCollisionShape> MakeShape(float radius, float height, int direction,
                                                     const Vector3& lossyScale);
};

}  // namespace engine
