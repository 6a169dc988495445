/*
 * Gives Bullet a sphere scaled by the largest absolute axis: radius 0.5 under scale (1, -3, 2)
 * becomes 1.5. The result is kept at 0.001 or more.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 SphereCollider::LocalHalfExtents() const { return Vector3(std::abs(radius)); }

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& lossyScale) const {
  const Vector3 s = glm::abs(lossyScale);
  return std::make_unique<btSphereShape>(
      std::max(std::abs(radius) * std::max({s.x, s.y, s.z}), 1e-3f));
}

std::array<float, 4> SphereCollider::ShapeParams() const { return {radius, 0.0f, 0.0f, 0.0f}; }

}  // namespace engine
