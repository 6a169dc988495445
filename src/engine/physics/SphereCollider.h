// SphereCollider: a sphere of `radius` around `center`.
//
// Owns: its radius. Depends on: Collider, Bullet's sphere.
// Never: becomes an ellipsoid; under non-uniform scale the largest axis scales the radius.
// Design decision: the cheapest shape for contacts and ray tests, used for balls, bowls and
// small pick-ups; cost: none worth noting.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  Vector3 LocalHalfExtents() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
  std::array<float, 4> ShapeParams() const override;
};

}  // namespace engine
