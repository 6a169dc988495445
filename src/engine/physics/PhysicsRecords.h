// PhysicsRecords: what the physics world keeps for each enabled collider and rigid body, and
// the Bullet objects it owns (physics sources only; pulls in Bullet).
//
// Owns: the Bullet world and, per record, the shape and collision object or body.
// Depends on: Bullet, Pose.
// Never: seen by game code; PhysicsWorld.h only forward-declares these.
// Design decision: records are owned by the world, not the components, so a component being
// destroyed in the middle of a frame never leaves Bullet with a dangling object; cost: one
// indirection from a component to its Bullet object.
#pragma once

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class CharacterMover;
class Collider;
class Transform;

namespace detail {

// What a Bullet object's user index says its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

// Broadphase groups. Triggers pair with nothing in the simulation (they are queried), statics
// and movers only with bodies, and everything with queries.
enum Group : int {
  kStaticGroup = 1,
  kBodyGroup = 2,
  kTriggerGroup = 4,
  kMoverGroup = 8,
  kQueryGroup = 16,
};
inline constexpr int kSolidGroups = kStaticGroup | kBodyGroup | kMoverGroup;

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  CharacterMover* mover = nullptr;  // set when the collider is the character mover
  std::size_t index = 0;            // in PhysicsWorld::colliders_
  Rigidbody* owner = nullptr;       // the body it moves with, if any
  BodyRecord* body = nullptr;       // set when it is a child shape of owner's compound
  // The collider's own transform, read every step.
  const Transform* transform = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static, trigger or mover
  // What Bullet was last given, to notice changes.
  std::array<float, 4> params{};
  Vector3 center{0.0f};
  bool trigger = false;
  Pose pose;
  btTransform childTransform = btTransform::getIdentity();
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  std::size_t index = 0;  // in PhysicsWorld::bodies_
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> children;  // in compound child order
  bool shapeDirty = true;
  bool inWorld = false;
  bool dying = false;  // its Rigidbody is leaving
  Pose pose;           // of the transform, as last placed or written
  // Settings as last applied.
  float mass = -1.0f;
  bool kinematic = false;
  bool useGravity = true;
  bool freezeRotation = false;
  float drag = -1.0f;
  float angularDrag = -1.0f;
  float friction = -1.0f;
  CollisionDetectionMode mode = CollisionDetectionMode::Discrete;
};

// The dispatcher that honours ignored pairs of Bullet objects.
class IgnoringDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
  bool Ignored(const btCollisionObject* a, const btCollisionObject* b) const;

  std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> ignoredObjects;
};

struct PhysicsBackend {
  PhysicsBackend();

  btDefaultCollisionConfiguration configuration;
  // Closed-form sphere-box contacts (balls and round animals on floors and against walls);
  // Bullet's default sends these through the general convex solver, several times dearer.
  // Declared before the dispatcher that points at them.
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
  btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
  IgnoringDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  bool ignoresDirty = false;
};

}  // namespace detail
}  // namespace engine
