/*
 * Places a collider's box in the world, finds the body it belongs to, and ties its enable, disable
 * and destroy events to registration with the PhysicsWorld.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Bounds Collider::WorldBounds() const {
  const Pose pose = Pose::Of(transform());
  const Vector3 half = LocalHalfExtents() * glm::abs(pose.scale);
  const glm::mat3 basis = glm::mat3_cast(pose.rotation);
  // A rotated box's world extents: each axis gathers the absolute projections of the box axes.
  Vector3 extents{0.0f};
  // Half extents of 1 turned 45 degrees about y reach about 1.41 on x and z.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(basis[axis]) * half[axis];
  return Bounds{pose.position + pose.rotation * (pose.scale * center), extents};
}

Rigidbody* Collider::attachedRigidbody() const {
  // The search starts at the collider's own object; a disabled body is skipped and the climb goes
  // on.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* body = dynamic_cast<Rigidbody*>(c.get());
      if (body != nullptr && body->isActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Of(world()).Register(*this); }

void Collider::OnDisable() {
  if (system_ != nullptr) system_->Unregister(*this);
}

void Collider::OnDestroy() {
  // Asks the world because system_ is set only while registered.
  if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) physics->Forget(*this);
}

}  // namespace engine
