#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

Vector3 BoxCollider::LocalHalfExtents() const { return glm::abs(size) * 0.5f; }

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& lossyScale) const {
  // Bullet keeps its margin inside the box, so the box stays exactly as large as authored;
  // very thin boxes get a smaller margin so it never exceeds half their thickness.
  const Vector3 half = glm::max(LocalHalfExtents() * glm::abs(lossyScale), Vector3(1e-3f));
  auto shape = std::make_unique<btBoxShape>(ToBt(half));
  const float thinnest = std::min({half.x, half.y, half.z});
  shape->setMargin(std::min(0.04f, thinnest * 0.5f));
  return shape;
}

std::array<float, 4> BoxCollider::ShapeParams() const { return {size.x, size.y, size.z, 0.0f}; }

}  // namespace engine
