/*
 * Turns the authored radius, height and axis into a Bullet capsule, which is built from a radius
 * and the length of the cylinder between its caps, not from the total height. CreateShape passes
 * its fields to the static MakeShape, so other callers can get the same shape without a collider.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 CapsuleCollider::LocalHalfExtents() const {
  const float r = std::abs(radius);
  Vector3 half(r);
  const int axis = std::clamp(direction, 0, 2);
  // Half the height never drops below the radius, matching the sphere MakeShape falls back to.
  half[axis] = std::max(std::abs(height) * 0.5f, r);
  return half;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& lossyScale) const {
  return MakeShape(radius, height, direction, lossyScale);
}

std::array<float, 4> CapsuleCollider::ShapeParams() const {
  return {radius, height, static_cast<float>(direction), 0.0f};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(float radius, float height,
                                                             int direction,
                                                             const Vector3& lossyScale) {
  const int axis = std::clamp(direction, 0, 2);
  const Vector3 s = glm::abs(lossyScale);
  const float across = axis == 0   ? std::max(s.y, s.z)
                       : axis == 1 ? std::max(s.x, s.z)
                                   : std::max(s.x, s.y);
  const float r = std::max(std::abs(radius) * across, 1e-3f);
  const float total = std::abs(height) * s[axis];
  // Radius 0.5 and total 2 leave a cylinder of 1; a total of 0.8 would give -0.2, so it becomes 0.
  const float cylinder = std::max(total - 2.0f * r, 0.0f);
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

}  // namespace engine
