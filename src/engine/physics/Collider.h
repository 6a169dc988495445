// Collider: the base of every shape the physics world knows (boxes, spheres, capsules and the
// character mover's capsule).
//
// Owns: the authoring values every shape shares (isTrigger, center) and its registration with
// the PhysicsWorld, made in OnEnable and dropped in OnDisable, so a disabled collider takes no
// part in contacts, triggers or ray tests.
// Depends on: core components; PhysicsWorld (found through the world) builds the Bullet object.
// Never: owns Bullet objects itself; the world does, so destroying a collider mid-step is safe.
// Design decision: a collider belongs to the nearest enabled Rigidbody on its object or a
// parent and becomes one child shape of that body; without one it is a static collider (walls,
// floors, doors). Cost: adding or removing a collider on a body rebuilds the body's shape.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center{0.0f};  // local to the object, before its scale

  // World-space box around the collider as its transform places it now (rotation and
  // lossyScale included). Valid enabled or not.
  virtual Bounds WorldBounds() const;
  // The Rigidbody this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  // Shape description, for PhysicsWorld: half extents around `center` in local units (before
  // scale), the Bullet shape for a given lossyScale, and the values whose change means the
  // shape must be rebuilt.
  virtual Vector3 LocalHalfExtents() const = 0;
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const = 0;
  virtual std::array<float, 4> ShapeParams() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* system_ = nullptr;  // set while registered
  int entry_ = -1;                  // the world's record of this collider
};

}  // namespace engine
