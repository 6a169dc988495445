// PhysicsWorld: the world's physics facility — Bullet's dynamics world, the records that tie
// colliders and rigid bodies to Bullet objects, the fixed step and the trigger reports.
//
// Owns: every Bullet object (shapes, collision objects, bodies), the ignored collider pairs and
// the trigger pairs currently inside each other.
// Depends on: core (World, Component, Transform), Bullet (only in its sources).
// Never: keeps a pointer to a collider or body that is not enabled: they register in OnEnable
// and leave in OnDisable, and a collider that leaves while inside a trigger reports the exit
// at once (to the components of both objects, except objects being destroyed).
// Design decisions:
// - Each fixed step reads every registered transform once and compares it with what Bullet
//   was given, so game code may move, resize or re-flag anything between steps; cost: one
//   hierarchy walk per collider per step.
// - Triggers: a pair reports when one of the two is a trigger and at least one moves (has a
//   Rigidbody or is a character mover), like the engines game designers know; two static
//   zones never report. Trigger colliders are queried with one contact test each per step
//   rather than taking part in the broadphase pairs; a zone that does not move tests only
//   bodies and the mover, never the walls it overlaps. Cost: a query per trigger per step,
//   cheap for the tens of zones a scene has. The trigger's object hears first (of two, the
//   one that stays put), and an exit goes out in the order its enter did.
// - Ignored pairs act on Bullet objects: ignoring one collider of a body with several shapes
//   stops contacts between the whole body and the other; trigger reports and character sweeps
//   honour the exact pair.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Physics.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace engine {

class CharacterMover;
class Collider;
class Rigidbody;
class World;

namespace detail {
struct BodyRecord;
struct ColliderRecord;
struct PhysicsBackend;
}  // namespace detail

class PhysicsWorld : public WorldSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Of(World& world);

  void FixedStep(double fixedDeltaTime) override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& value);

  // Registration, called by the components' OnEnable / OnDisable / OnDestroy.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Forget(const Collider& collider);  // destroyed: drop its ignored pairs
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  // Queries. `ignore`, when set, is a body whose shapes the ray passes through (a car looking
  // for the ground under itself).
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers, RaycastHit* hit,
               const Rigidbody* ignore = nullptr);
  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

  // For the character mover: sweeps of its capsule from one foot position to another against
  // solid colliders (triggers, itself and ignored partners excluded).
  struct SweepHit {
    float fraction = 1.0f;
    Vector3 normal{0.0f};
    Vector3 point{0.0f};
    Collider* collider = nullptr;
  };
  bool SweepMover(const CharacterMover& mover, const Vector3& from, const Vector3& to,
                  SweepHit* hit);
  // The offset that takes the mover's capsule at `position` out of every solid it overlaps.
  Vector3 Depenetration(const CharacterMover& mover, const Vector3& position);
  // Whether a capsule shape placed at `position`/`rotation` overlaps a solid other than the
  // mover itself.
  bool Overlaps(const CharacterMover& mover, btCollisionShape& shape, const Vector3& position,
                const Quaternion& rotation);
  // Keeps the mover's Bullet object where its transform now is (after a Move).
  void SyncMover(const CharacterMover& mover);

  // The Bullet body of an enabled Rigidbody, or nullptr.
  btRigidBody* BodyOf(const Rigidbody& body) const;

  // The collider behind a Bullet object (a compound body's child by index), for queries.
  Collider* ColliderOf(const void* bulletObject, int childIndex) const;

  int colliderCount() const;
  int bodyCount() const;

 private:
  using Pair = std::pair<const Collider*, const Collider*>;
  // A trigger pair with the collider whose object hears its reports first.
  using Visit = std::pair<Pair, const Collider*>;
  static Pair MakePair(const Collider* a, const Collider* b);

  detail::ColliderRecord& RecordOf(const Collider& collider) const;
  void Attach(detail::ColliderRecord& record);
  void Detach(detail::ColliderRecord& record);
  void ReattachSubtree(Rigidbody& body);
  void BuildOwnObject(detail::ColliderRecord& record);
  void RemoveOwnObject(detail::ColliderRecord& record);
  void RebuildCompound(detail::BodyRecord& body);
  void ApplyBodySettings(detail::BodyRecord& body, bool force);
  void ApplyIgnores();
  void SyncFresh();
  void SyncCollider(detail::ColliderRecord& record);
  void PlaceOwnObject(detail::ColliderRecord& record);
  void SyncBody(detail::BodyRecord& body);
  void WriteBackBodies();
  void UpdateTriggers();
  const Collider* FirstHearer(const detail::ColliderRecord& trigger,
                              const detail::ColliderRecord& other, const Pair& pair) const;
  void ReportExitsOf(const Collider& collider);
  void Dispatch(const Visit& visit, bool enter);
  bool IsMoving(const detail::ColliderRecord& record) const;

  std::unique_ptr<detail::PhysicsBackend> backend_;
  std::vector<std::unique_ptr<detail::ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<detail::BodyRecord>> bodies_;
  std::set<Pair> ignored_;
  std::vector<Collider*> fresh_;  // registered since the last step
  // Trigger pairs whose enter was reported and exit not yet, with their first hearer.
  std::map<Pair, const Collider*> inside_;
  // Scratch of the trigger pass, kept to spare per-step allocations.
  std::vector<Visit> overlapping_;
  std::vector<std::pair<const btCollisionObject*, int>> triggerHits_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
