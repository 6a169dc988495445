/*
 * Keeps a Bullet world in step with the engine's colliders and rigid bodies, and answers ray,
 * sweep and overlap queries against it. Registering a component makes a record for it; solid
 * colliders on a body become children of that body's compound, while statics, triggers and the
 * mover get a collision object of their own. A fixed step compares the components with what their
 * records last gave Bullet, pushes the differences, simulates once, writes moved bodies back to
 * their transforms and then turns trigger overlaps into enter and exit callbacks. Queries can run
 * between steps, so they first take in newly registered colliders. Changes to ignored pairs are
 * only flagged, and are resolved into Bullet objects before the next step or mover query.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"
#include "platform/Log.h"

namespace engine {
namespace detail {

// Matches a pair in either order with a linear scan, so its cost grows with the number of ignored
// pairs.
bool IgnoringDispatcher::Ignored(const btCollisionObject* a, const btCollisionObject* b) const {
  for (const auto& [x, y] : ignoredObjects) {
    if ((x == a && y == b) || (x == b && y == a)) return true;
  }
  return false;
}

// Bullet's own filter runs first, and the empty test spares the scan when nothing is ignored.
bool IgnoringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && (ignoredObjects.empty() || !Ignored(a, b));
}

bool IgnoringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsResponse(a, b) && (ignoredObjects.empty() || !Ignored(a, b));
}

PhysicsBackend::PhysicsBackend() {
  // The algorithm works on a sphere against a box. The swapped flag tells this creator that the
  // box comes first, so both argument orders share one implementation.
  boxSphere.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
}

}  // namespace detail

namespace {

using detail::BodyRecord;
using detail::ColliderRecord;

// Colliders that are children of one body all resolve to that body's single Bullet object; one
// with an own object resolves to that. The result is null when the record has neither.
btCollisionObject* BulletObjectOf(const ColliderRecord& record) {
  if (record.object) return record.object.get();
  if (record.body != nullptr) return record.body->body.get();
  return nullptr;
}

// The own object's world transform: the collider's pose moved by its scaled centre.
btTransform OwnTransform(const Pose& pose, const Vector3& center) {
  // The centre is scaled, then rotated, then moved. With position (5, 0, 0), no rotation, scale 2
  // and centre (0, 1, 0), the object lands at (5, 2, 0).
  return ToBt(pose.position + pose.rotation * (pose.scale * center), pose.rotation);
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
  // Origins may differ by up to 1e-5 units, since the squared distance is compared. The quaternion
  // dot product is taken as an absolute value because q and -q are the same rotation.
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

// Every component of the collider's object, and of its body's object when that is another.
std::vector<Component*> TriggerTargets(const Collider& collider) {
  std::vector<Component*> targets;
  auto add = [&targets](const GameObject& object) {
    if (object.isDestroyed()) return;
    for (const auto& c : object.components()) targets.push_back(c.get());
  };
  add(collider.gameObject());
  // The owner is added only when it sits on a different object; otherwise its components would be
  // listed twice and hear each event twice.
  if (const Rigidbody* owner = collider.attachedRigidbody();
      owner != nullptr && &owner->gameObject() != &collider.gameObject()) {
    add(owner->gameObject());
  }
  return targets;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<detail::PhysicsBackend>()) {
  backend_->world.setGravity(ToBt(gravity_));
  // Statics and triggers are placed by hand when they move; only bodies need their boxes
  // refreshed every step.
  backend_->world.setForceUpdateAllAabbs(false);
  // Six solver passes, the count game engines commonly settle on, keep resting contacts
  // (crates, bowls, animals on floors) steady; Bullet's default ten cost 40 % more per contact.
  backend_->world.getSolverInfo().m_numIterations = 6;
}

PhysicsWorld::~PhysicsWorld() {
  // Components unregister before the world drops its systems; anything left is released
  // here without calling back into them.
  for (auto& body : bodies_) {
    if (body->inWorld) backend_->world.removeRigidBody(body->body.get());
    // With the back pointer cleared, a later Unregister on the component returns at its first
    // check instead of reaching into a world that is gone.
    body->rigidbody->system_ = nullptr;
    body->rigidbody->record_ = nullptr;
  }
  for (auto& record : colliders_) {
    if (record->object) backend_->world.removeCollisionObject(record->object.get());
    record->collider->system_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Of(World& world) { return world.GetOrAddSystem<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(const Vector3& value) {
  // The value is kept here as well because ApplyBodySettings hands it to a body whose gravity is
  // switched on again.
  gravity_ = value;
  backend_->world.setGravity(ToBt(value));
}

int PhysicsWorld::colliderCount() const { return static_cast<int>(colliders_.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(bodies_.size()); }

// Orders the two by address, so (a, b) and (b, a) give the same key in the ignored pairs, the
// current overlaps and the pairs already inside.
PhysicsWorld::Pair PhysicsWorld::MakePair(const Collider* a, const Collider* b) {
  return a < b ? Pair{a, b} : Pair{b, a};
}

// The collider must be registered with this world: entry_ is an index into colliders_ and is -1
// once it has left. Callers check system_ first, or take the collider from a live record.
ColliderRecord& PhysicsWorld::RecordOf(const Collider& collider) const {
  return *colliders_[static_cast<std::size_t>(collider.entry_)];
}

// Gives null for a body that is not registered or belongs to another world, so callers need no
// check of their own before asking.
btRigidBody* PhysicsWorld::BodyOf(const Rigidbody& body) const {
  return body.system_ == this && body.record_ != nullptr ? body.record_->body.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Register(Collider& collider) {
  // A collider belongs to one world at a time, and registering it again changes nothing.
  if (collider.system_ != nullptr) return;
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->mover = dynamic_cast<CharacterMover*>(&collider);
  record->transform = &collider.transform();
  record->index = colliders_.size();
  collider.system_ = this;
  collider.entry_ = static_cast<int>(record->index);
  // The vector holds pointers, so a record keeps its address while others come and go. Bullet user
  // pointers and the children lists of bodies rely on that.
  colliders_.push_back(std::move(record));
  Attach(*colliders_.back());
  // Remembered so that the first query can pick up a size or centre set after registration.
  fresh_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (collider.system_ != this) return;
  ColliderRecord& record = RecordOf(collider);
  // Must come before the record is freed below, since Bullet and the owning body may still point
  // at its shape or object.
  Detach(record);
  const std::size_t index = record.index;
  // Fills the gap with the last record instead of shifting the rest. Removing index 1 of 5 moves
  // record 4 into slot 1, whose index and entry_ become 1. This assignment frees the removed
  // record, which is why its index was copied first.
  colliders_[index] = std::move(colliders_.back());
  colliders_[index]->index = index;
  colliders_[index]->collider->entry_ = static_cast<int>(index);
  colliders_.pop_back();
  collider.system_ = nullptr;
  // Cleared after the move: when the removed collider was itself the last one, the line that
  // updates entry_ has just written its old index back.
  collider.entry_ = -1;
  std::erase(fresh_, &collider);
  // Left to the end because it runs game callbacks, which then find the collider fully
  // unregistered and the records consistent.
  ReportExitsOf(collider);
}

void PhysicsWorld::Forget(const Collider& collider) {
  // Unregister leaves the ignored pairs alone, so a collider that leaves and returns keeps them.
  // They hold raw pointers that ApplyIgnores follows, so a collider about to be destroyed has to
  // be forgotten here.
  const bool had = std::erase_if(ignored_, [&](const Pair& p) {
                     return p.first == &collider || p.second == &collider;
                   }) > 0;
  if (had) backend_->ignoresDirty = true;
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
  if (rigidbody.system_ != nullptr) return;
  auto record = std::make_unique<BodyRecord>();
  record->rigidbody = &rigidbody;
  record->index = bodies_.size();
  record->compound = std::make_unique<btCompoundShape>();
  const Pose pose = Pose::Of(rigidbody.transform());
  record->pose = pose;
  // Starts with zero mass and an empty compound as placeholders; ApplyBodySettings sets the real
  // mass and inertia. Without a motion state, poses are copied by hand in SyncBody and
  // WriteBackBodies.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, record->compound.get());
  info.m_startWorldTransform = ToBt(pose.position, pose.rotation);
  record->body = std::make_unique<btRigidBody>(info);
  record->body->setUserPointer(record.get());
  record->body->setUserIndex(detail::kBodyObject);
  // Gyroscopic torque only matters for fast-spinning lopsided bodies; a shelter has none, and
  // it costs an inertia solve per body per step.
  record->body->setFlags(record->body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  // Both pointers are set before the subtree is re-attached, because Attach treats an owner
  // without a record as no owner.
  rigidbody.system_ = this;
  rigidbody.record_ = record.get();
  bodies_.push_back(std::move(record));
  BodyRecord& body = *bodies_.back();
  ReattachSubtree(rigidbody);
  // Also needed when the body has no colliders: nothing has been attached then, and this call is
  // what puts it into the Bullet world.
  ApplyBodySettings(body, true);
  // Unregister stores the velocities in these fields, so a body that was taken out and put back
  // carries on with its motion.
  body.body->setLinearVelocity(ToBt(rigidbody.velocity_));
  body.body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
  if (rigidbody.system_ != this) return;
  BodyRecord& body = *rigidbody.record_;
  body.dying = true;  // its shape is not rebuilt while its colliders leave
  // Read before the Bullet body goes away with its record.
  rigidbody.velocity_ = ToGlm(body.body->getLinearVelocity());
  rigidbody.angularVelocity_ = ToGlm(body.body->getAngularVelocity());
  if (body.inWorld) backend_->world.removeRigidBody(body.body.get());
  body.inWorld = false;
  rigidbody.system_ = nullptr;
  // Cleared before the colliders are attached again below, so that Attach cannot give them back to
  // the body that is leaving.
  rigidbody.record_ = nullptr;
  // Its colliders become static, or join a body further up.
  std::vector<ColliderRecord*> owned;
  // Gathered up front because Detach clears the owner that this test reads. Triggers riding on the
  // body are included, though they are not in its children list.
  for (auto& record : colliders_) {
    if (record->owner == &rigidbody) owned.push_back(record.get());
  }
  // Detach edits the children list of the body, so it has to run while the record still exists;
  // Attach waits until the record is gone.
  for (ColliderRecord* record : owned) Detach(*record);
  const std::size_t index = body.index;
  // The same swap with the last record as for colliders. It frees the record that body refers to,
  // so body must not be used after this line.
  bodies_[index] = std::move(bodies_.back());
  bodies_[index]->index = index;
  bodies_.pop_back();
  for (ColliderRecord* record : owned) Attach(*record);
}

void PhysicsWorld::ReattachSubtree(Rigidbody& rigidbody) {
  // Takes the colliders below the new body out and attaches them again. Attach asks for the owner
  // afresh, so one that belongs to a different body returns to that body.
  for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (collider->system_ != this) continue;
    ColliderRecord& record = RecordOf(*collider);
    Detach(record);
    Attach(record);
  }
}

void PhysicsWorld::Attach(ColliderRecord& record) {
  Collider& collider = *record.collider;
  // The mover is driven by its own sweeps and is not made part of a body, even when it sits below
  // one.
  record.owner = record.mover != nullptr ? nullptr : collider.attachedRigidbody();
  // A body that has not registered yet, or has left, counts as absent. When it does register, it
  // re-attaches its subtree and claims this collider.
  if (record.owner != nullptr && record.owner->record_ == nullptr) record.owner = nullptr;
  record.trigger = collider.isTrigger && record.mover == nullptr;
  record.params = collider.ShapeParams();
  record.center = collider.center;
  record.pose = Pose::Of(collider.transform());
  // The scale is built into the shape, so a later change of scale needs a new shape and not just a
  // new placement.
  record.shape = collider.CreateShape(record.pose.scale);
  // A trigger on a body keeps its own object, because it has to be queried separately and must not
  // add to the body's solid shape. It still records the owner, which WriteBackBodies uses to make
  // it follow.
  if (record.owner != nullptr && !record.trigger) {
    BodyRecord& body = *record.owner->record_;
    record.body = &body;
    body.children.push_back(&record);
    body.shapeDirty = true;
    RebuildCompound(body);
  } else {
    BuildOwnObject(record);
  }
  // Ignored pairs are stored for Bullet as object pointers, and this collider now has a different
  // one.
  backend_->ignoresDirty = true;
}

void PhysicsWorld::Detach(ColliderRecord& record) {
  if (record.body != nullptr) {
    BodyRecord& body = *record.body;
    // Taken off the list first, so the rebuilt compound no longer refers to the shape that is
    // freed below. For a dying body the rebuild does nothing, as that body has already left the
    // Bullet world.
    std::erase(body.children, &record);
    body.shapeDirty = true;
    record.body = nullptr;
    RebuildCompound(body);
  }
  // Returns at once for a compound child, which has no object of its own.
  RemoveOwnObject(record);
  record.shape.reset();
  record.owner = nullptr;
  backend_->ignoresDirty = true;
}

void PhysicsWorld::BuildOwnObject(ColliderRecord& record) {
  auto object = std::make_unique<btCollisionObject>();
  // Bullet keeps a plain pointer to the shape. The record owns both, and the shape must outlive
  // its use by the object.
  object->setCollisionShape(record.shape.get());
  object->setWorldTransform(OwnTransform(record.pose, record.center));
  object->setUserPointer(&record);
  object->setUserIndex(detail::kColliderObject);
  int group = detail::kStaticGroup;
  // Bullet pairs two objects only when each one's group is in the other's mask. Two statics do not
  // pair: group 1 is absent from mask 2 | 16 = 18. A static and a body do, since 2 is in 18 and 1
  // is in the body's mask.
  int mask = detail::kBodyGroup | detail::kQueryGroup;
  if (record.trigger) {
    group = detail::kTriggerGroup;
    // The mask of a body leaves out the trigger group and this one leaves out bodies, so the
    // simulation makes no pairs for triggers. They are found by the contact tests in
    // UpdateTriggers.
    mask = detail::kQueryGroup;
    object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                              (record.owner != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                       : btCollisionObject::CF_STATIC_OBJECT));
    object->setActivationState(ISLAND_SLEEPING);
  } else if (record.mover != nullptr) {
    group = detail::kMoverGroup;
    object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // The mover must not fall asleep: Bullet skips a pair when both of its objects are inactive.
    object->setActivationState(DISABLE_DEACTIVATION);
  } else {
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Sleeping statics are skipped by the per-step box refresh; they are refreshed by hand.
    object->setActivationState(ISLAND_SLEEPING);
  }
  record.object = std::move(object);
  backend_->world.addCollisionObject(record.object.get(), group, mask);
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord& record) {
  if (!record.object) return;
  // Taken out of the world before it is freed, since the world holds only a pointer to it.
  backend_->world.removeCollisionObject(record.object.get());
  record.object.reset();
}

void PhysicsWorld::RebuildCompound(BodyRecord& body) {
  // Cheap to call when nothing has changed. A dying body is skipped because its colliders are
  // leaving one by one and a compound for the rest would be thrown away.
  if (!body.shapeDirty || body.dying) return;
  body.shapeDirty = false;
  // The body leaves the world while its shape is swapped, which drops the pairs made with the old
  // one. ApplyBodySettings at the end adds it again.
  if (body.inWorld) backend_->world.removeRigidBody(body.body.get());
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.children.size()));
  const Pose bodyPose = Pose::Of(body.rigidbody->transform());
  const Quaternion inverse = glm::inverse(bodyPose.rotation);
  for (ColliderRecord* child : body.children) {
    const Pose& pose = child->pose;
    const Vector3 world = pose.position + pose.rotation * (pose.scale * child->center);
    // Places the child relative to the body. With an unrotated body at (10, 0, 0) and a collider
    // centre at (12, 1, 0), the child sits at (2, 1, 0). The value is kept so that SyncCollider
    // can tell whether the child has moved within the body.
    child->childTransform = ToBt(inverse * (world - bodyPose.position), inverse * pose.rotation);
    // Children are added in list order, so the child index Bullet reports is also the index into
    // body.children; ColliderOf depends on it.
    compound->addChildShape(child->childTransform, child->shape.get());
  }
  // One convex shape at the body's origin is used as it is: cheaper contacts, and Bullet's
  // continuous detection only sweeps convex shapes.
  const bool single =
      body.children.size() == 1 && body.children.front()->shape->isConvex() &&
      NearlyEqual(body.children.front()->childTransform, btTransform::getIdentity());
  // The body gets its new shape before the next line frees the old compound it was using.
  body.body->setCollisionShape(single ? body.children.front()->shape.get() : compound.get());
  body.compound = std::move(compound);
  // Forced because inertia and the swept radius are worked out from the shape, and because the
  // body has to return to the world.
  ApplyBodySettings(body, true);
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& record, bool force) {
  const Rigidbody& rb = *record.rigidbody;
  btRigidBody& body = *record.body;
  // Compares with the settings last applied, so an unchanged body costs a few comparisons per
  // step. Mass, drag and friction start at -1 in the record, which makes ordinary values count as
  // changed the first time.
  const bool reconfigure = force || rb.isKinematic != record.kinematic || rb.mass != record.mass;
  if (reconfigure) {
    // Bullet decides how to treat a body from its mass and flags at the moment it is added, so the
    // body is taken out before these change and added again below.
    if (record.inWorld) backend_->world.removeRigidBody(&body);
    record.inWorld = false;
    const bool becameKinematic = rb.isKinematic && !record.kinematic;
    record.kinematic = rb.isKinematic;
    record.mass = rb.mass;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb.isKinematic) {
      body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setMassProps(0.0f, btVector3(0, 0, 0));
      // A kinematic body is moved by its transform, and staying awake lets each move reach the
      // bodies that touch it.
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      // Bullet takes zero mass to mean immovable. A mass of 0 on the component therefore becomes
      // 0.0001, while the record keeps the 0 so that the comparison above still matches next time.
      const float mass = std::max(rb.mass, 1e-4f);
      btVector3 inertia(0, 0, 0);
      // A body without colliders keeps zero inertia. Bullet turns that into a zero inverse
      // inertia, so torques do not spin it.
      if (body.getCollisionShape() != nullptr && !record.children.empty()) {
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
      }
      body.setCollisionFlags(flags);
      body.setMassProps(mass, inertia);
      // Forced, because the ordinary setter does not leave the state that disables sleeping, which
      // the body has if it was kinematic until now.
      body.forceActivationState(ACTIVE_TAG);
      body.setDeactivationTime(0.0f);
    }
    if (becameKinematic || rb.isKinematic) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Refreshes the world-space inertia, which Bullet derives from the local values and the
    // orientation just before use.
    body.updateInertiaTensor();
    record.useGravity = !rb.useGravity;  // forces the gravity branch below
  }
  // Bullet stores gravity as a force that includes the mass, so it is set again after a mass
  // change as well as when the switch flips. The flag keeps the world from putting its own gravity
  // back on a body that opted out.
  if (rb.useGravity != record.useGravity) {
    record.useGravity = rb.useGravity;
    int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(rb.useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
  }
  if (reconfigure || rb.freezeRotation != record.freezeRotation) {
    record.freezeRotation = rb.freezeRotation;
    // A factor of 0 cancels the turning effect of contacts and torques but leaves linear motion
    // alone.
    body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
  }
  if (rb.drag != record.drag || rb.angularDrag != record.angularDrag) {
    record.drag = rb.drag;
    record.angularDrag = rb.angularDrag;
    // The game's drag slows by 1 / (1 + drag * dt) each step; Bullet's damping is the fraction
    // lost per second, so convert at the fixed step.
    const auto damping = [](float drag) {
      const double dt = Time::fixedDeltaTime;
      // With a step of 0.02 and drag 1, a step keeps 1 / 1.02 of the speed, and 50 steps keep
      // about 0.372, so the damping is 0.628. Bullet raises 1 - 0.628 to the power 0.02 and
      // arrives at the same 1 / 1.02. Negative drag counts as none.
      return static_cast<float>(1.0 - std::pow(1.0 + std::max(drag, 0.0f) * dt, -1.0 / dt));
    };
    body.setDamping(damping(rb.drag), damping(rb.angularDrag));
  }
  if (rb.friction != record.friction) {
    record.friction = rb.friction;
    body.setFriction(rb.friction);
    body.setRollingFriction(0.0f);
  }
  // Repeated on every reconfigure, since the shape that the radius comes from may be new.
  if (reconfigure || rb.collisionDetectionMode != record.mode) {
    record.mode = rb.collisionDetectionMode;
    float radius = 0.0f;
    if (record.mode == CollisionDetectionMode::Continuous && body.getCollisionShape() != nullptr &&
        !record.children.empty()) {
      btVector3 low, high;
      body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
      const btVector3 half = (high - low) * 0.5f;
      // Takes 80 % of the smallest half extent, so the swept sphere fits inside the shape. A body
      // with bounds 1 by 0.4 by 1 gets 0.2 * 0.8 = 0.16. The lower limit of 0.01 keeps very thin
      // bodies from ending up at 0.
      radius = std::max(0.01f, std::min({half.x(), half.y(), half.z()}) * 0.8f);
    }
    // A threshold of 0 switches Bullet's continuous motion off. Otherwise a body that travels
    // further than the radius in one step is swept.
    body.setCcdMotionThreshold(radius);
    body.setCcdSweptSphereRadius(radius);
  }
  // Reached with the body outside the world on its first call and after any reconfigure; a call
  // that changed only drag or friction leaves it where it is.
  if (!record.inWorld) {
    backend_->world.addRigidBody(&body, detail::kBodyGroup,
                                 detail::kSolidGroups | detail::kQueryGroup);
    // Adding resets gravity to the world's; keep the body's own choice.
    if (!rb.useGravity) body.setGravity(btVector3(0, 0, 0));
    record.inWorld = true;
    backend_->ignoresDirty = true;
  }
}

// ---------------------------------------------------------------------------------------------
// Ignored pairs

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // The pair is stored by collider, whether or not either one is registered. Translation into
  // Bullet objects waits for ApplyIgnores, so several changes in a row cost one rebuild.
  if (&a == &b) return;
  const Pair pair = MakePair(&a, &b);
  if (ignore) {
    ignored_.insert(pair);
  } else {
    ignored_.erase(pair);
  }
  backend_->ignoresDirty = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return ignored_.count(MakePair(&a, &b)) > 0;
}

void PhysicsWorld::ApplyIgnores() {
  detail::PhysicsBackend& backend = *backend_;
  // The flag is set wherever a pair or the Bullet object behind a collider changes. The whole list
  // is then rebuilt, since old entries may point at objects that no longer exist.
  if (!backend.ignoresDirty) return;
  backend.ignoresDirty = false;
  auto& objects = backend.dispatcher.ignoredObjects;
  objects.clear();
  for (const auto& [a, b] : ignored_) {
    // A pair with an unregistered collider stays in ignored_ and takes effect again when that
    // collider returns, because Attach sets the flag.
    if (a->system_ != this || b->system_ != this) continue;
    const btCollisionObject* x = BulletObjectOf(RecordOf(*a));
    const btCollisionObject* y = BulletObjectOf(RecordOf(*b));
    // Two children of one body share one Bullet object, so there is nothing to ignore between
    // them.
    if (x == nullptr || y == nullptr || x == y) continue;
    objects.emplace_back(x, y);
  }
  // Drop contacts already made between pairs that are ignored now.
  btOverlappingPairCache* cache = backend.world.getPairCache();
  for (const auto& [x, y] : objects) {
    // Clears the cached contacts of both objects, including those with other partners; Bullet
    // makes the ones still wanted again when it next handles the pairs.
    for (const btCollisionObject* o : {x, y}) {
      if (o->getBroadphaseHandle() != nullptr) {
        auto* proxy = const_cast<btBroadphaseProxy*>(o->getBroadphaseHandle());
        cache->cleanProxyFromPairs(proxy, &backend.dispatcher);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The fixed step

void PhysicsWorld::SyncFresh() {
  // Colliders are usually sized right after AddComponent has registered them; take those
  // values before the first query rather than at the next step.
  if (fresh_.empty()) return;
  // The list is moved out and emptied before the loop, so the loop walks a list that nothing else
  // touches.
  const std::vector<Collider*> fresh = std::move(fresh_);
  fresh_.clear();
  for (Collider* collider : fresh) {
    if (collider->system_ == this) SyncCollider(RecordOf(*collider));
  }
}

void PhysicsWorld::FixedStep(double fixedDeltaTime) {
  // The loop below syncs every record, so the list of new colliders has nothing left to add.
  fresh_.clear();
  // Re-attaching inside SyncCollider neither adds nor removes records.
  for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
  for (auto& body : bodies_) SyncBody(*body);
  // Comes after both sync loops, because they can replace the Bullet objects that the ignored
  // pairs point to.
  ApplyIgnores();
  const auto dt = static_cast<btScalar>(fixedDeltaTime);
  // Zero substeps tells Bullet to advance exactly once by dt, with no accumulator or interpolation
  // of its own; the caller has already cut time into fixed steps.
  backend_->world.stepSimulation(dt, 0, dt);
  // Transforms and riding triggers are brought up to date first, so the trigger test sees where
  // things are after the step.
  WriteBackBodies();
  UpdateTriggers();
}

void PhysicsWorld::SyncCollider(ColliderRecord& record) {
  Collider& collider = *record.collider;
  // Which body a collider belongs to changes only when bodies come and go (they re-attach
  // their subtrees then); re-flagging a trigger moves it in or out of its body's compound.
  if ((collider.isTrigger && record.mover == nullptr) != record.trigger) {
    Detach(record);
    Attach(record);
    return;
  }
  const Pose pose = Pose::Of(*record.transform);
  const std::array<float, 4> params = collider.ShapeParams();
  // Exact comparison is enough here, as the record holds copies of the very values last read, and
  // an untouched collider compares equal.
  const bool reshape = params != record.params || pose.scale != record.pose.scale;
  const bool recentred = collider.center != record.center;
  const bool moved =
      pose.position != record.pose.position || pose.rotation != record.pose.rotation || recentred;
  if (!reshape && !moved) return;
  record.params = params;
  record.center = collider.center;
  record.pose = pose;
  // The old shape stays alive until Bullet holds the new one.
  std::unique_ptr<btCollisionShape> retired;
  if (reshape) {
    retired = std::move(record.shape);
    record.shape = collider.CreateShape(pose.scale);
  }
  if (record.body != nullptr) {
    BodyRecord& body = *record.body;
    // A new shape always means a new compound. The old shape is held in retired until this
    // function returns, after the body has switched over.
    if (reshape) {
      body.shapeDirty = true;
      RebuildCompound(body);
      return;
    }
    // Moving with its body changes nothing; moving within it (a child object, a new centre)
    // changes the child's place in the compound. A collider on the body's own object, with
    // its centre and scale as they were, cannot have moved within it: the common case, and
    // no need to compare placements.
    if (!recentred && record.transform == &body.rigidbody->transform()) return;
    const Pose bodyPose = Pose::Of(body.rigidbody->transform());
    const Quaternion inverse = glm::inverse(bodyPose.rotation);
    const Vector3 world = pose.position + pose.rotation * (pose.scale * record.center);
    // The collider's place relative to its body. If both move by (3, 0, 0), the difference between
    // their positions is unchanged and no rebuild follows. The tolerant comparison absorbs the
    // rounding that the inverse rotation brings in.
    const btTransform local = ToBt(inverse * (world - bodyPose.position), inverse * pose.rotation);
    if (!NearlyEqual(local, record.childTransform)) {
      body.shapeDirty = true;
      RebuildCompound(body);
    }
    return;
  }
  if (reshape) {
    record.object->setCollisionShape(record.shape.get());
    // Contacts cached for the old shape may use an algorithm for another shape type, so they are
    // dropped and made again.
    backend_->world.getPairCache()->cleanProxyFromPairs(record.object->getBroadphaseHandle(),
                                                        &backend_->dispatcher);
  }
  // Needed after a reshape too, because the broadphase box still has the old size.
  PlaceOwnObject(record);
}

void PhysicsWorld::PlaceOwnObject(ColliderRecord& record) {
  // Moving the object does not move its broadphase box. Without the refresh, queries would go on
  // looking for a static or trigger at its old place.
  record.object->setWorldTransform(OwnTransform(record.pose, record.center));
  backend_->world.updateSingleAabb(record.object.get());
}

void PhysicsWorld::SyncBody(BodyRecord& record) {
  ApplyBodySettings(record, false);
  const Pose pose = Pose::Of(record.rigidbody->transform());
  // The record holds the pose last placed or written back, so a difference means that something
  // other than the simulation moved the transform.
  if (pose.position == record.pose.position && pose.rotation == record.pose.rotation) return;
  record.pose = pose;
  btRigidBody& body = *record.body;
  const btTransform placed = ToBt(pose.position, pose.rotation);
  body.setWorldTransform(placed);
  // For a kinematic body the interpolation transform stays at the old place, and Bullet derives a
  // velocity from the gap, with which the body pushes others. A move of 0.1 in a step of 0.02
  // reads as 5 units per second. A simulated body gets both transforms, so the jump gives it no
  // speed.
  if (!record.kinematic) {
    // Game code moved a simulated body: a teleport, not a sweep.
    body.setInterpolationWorldTransform(placed);
    body.activate(true);
  }
  backend_->world.updateSingleAabb(&body);
}

void PhysicsWorld::WriteBackBodies() {
  for (auto& record : bodies_) {
    btRigidBody& body = *record->body;
    // A kinematic body follows its transform and not the other way round, and a sleeping body has
    // not moved.
    if (record->kinematic || !body.isActive()) continue;
    Transform& transform = record->rigidbody->transform();
    const btTransform& placed = body.getWorldTransform();
    transform.SetPositionAndRotation(ToGlm(placed.getOrigin()), ToGlm(placed.getRotation()));
    // Read back from the transform instead of copied from Bullet. Setting a pose through parent
    // objects can round it, and SyncBody would take that difference for a move by game code and
    // wake the body.
    record->pose = Pose::Of(transform);
  }
  // Triggers and movers riding on bodies follow them before the trigger test.
  for (auto& record : colliders_) {
    // Compound children are skipped, as they have no object of their own and move with their body.
    if (record->object == nullptr || record->owner == nullptr) continue;
    const Pose pose = Pose::Of(*record->transform);
    if (pose == record->pose) continue;
    record->pose = pose;
    PlaceOwnObject(*record);
  }
}

// ---------------------------------------------------------------------------------------------
// Triggers

bool PhysicsWorld::IsMoving(const ColliderRecord& record) const {
  // Counts as moving what a body or the mover carries. A plain collider that game code moves by
  // hand still counts as staying put.
  return record.owner != nullptr || record.mover != nullptr;
}

// Maps a Bullet object and child index back to a collider. The object must be one of this world's
// own, because its user index decides how the user pointer is read.
Collider* PhysicsWorld::ColliderOf(const void* collisionObject, int childIndex) const {
  const auto* object = static_cast<const btCollisionObject*>(collisionObject);
  if (object->getUserIndex() == detail::kColliderObject) {
    return static_cast<ColliderRecord*>(object->getUserPointer())->collider;
  }
  const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
  if (body->children.empty()) return nullptr;
  // A body that uses its one convex shape directly has no child index and Bullet reports -1, so
  // the first child is the answer.
  if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) {
    return body->children.front()->collider;
  }
  return body->children[static_cast<std::size_t>(childIndex)]->collider;
}

namespace {

// Collects each touching object with its child index. An object is listed once per contact point,
// so the caller has to remove duplicates.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  // `mask` picks the broadphase groups worth a narrowphase test; `hits` is the caller's
  // buffer, kept across steps so the trigger pass allocates nothing once warm.
  OverlapCollector(const btCollisionObject* self, int mask,
                   std::vector<std::pair<const btCollisionObject*, int>>& hits)
      : self(self), hits(hits) {
    // The masks given to Bullet in this file all include the query group, so which objects are
    // tested depends on the mask chosen here.
    m_collisionFilterGroup = detail::kQueryGroup;
    m_collisionFilterMask = mask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != self && ContactResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are close but still apart; a positive distance is a gap and
    // does not count as overlap.
    if (point.getDistance() > 0.0f) return 0;
    // Bullet may pass the pair in either order, so the other side is found by comparing with self.
    const btCollisionObjectWrapper* other = a->getCollisionObject() == self ? b : a;
    hits.emplace_back(other->getCollisionObject(), other->m_index);
    return 0;
  }
  const btCollisionObject* self;
  std::vector<std::pair<const btCollisionObject*, int>>& hits;
};

}  // namespace

const Collider* PhysicsWorld::FirstHearer(const ColliderRecord& trigger,
                                          const ColliderRecord& other, const Pair& pair) const {
  // The trigger hears first; of two triggers, the zone that stays put, and of two riding on
  // bodies, the one the pair names first.
  if (!other.trigger) return trigger.collider;
  const bool triggerMoves = IsMoving(trigger);
  // When both move or neither does, the address order of the pair decides. That gives the same
  // hearer whichever trigger found the overlap.
  if (triggerMoves == IsMoving(other)) return pair.first;
  return triggerMoves ? other.collider : trigger.collider;
}

// Builds the list of current overlaps, then compares it with the pairs known to be inside: those
// missing now exit and the new ones enter. If A and B were inside and B and C are found now, A
// exits and C enters.
void PhysicsWorld::UpdateTriggers() {
  std::vector<Visit>& now = overlapping_;
  now.clear();
  for (auto& record : colliders_) {
    if (!record->trigger || !record->object) continue;
    // A zone that does not move can only report things that do: bodies and the mover. Its
    // pairs with triggers riding on bodies are found by those triggers' own tests, so the
    // walls and floors it overlaps never reach the (penetration-depth) narrowphase.
    const bool moving = IsMoving(*record);
    const int mask = moving ? detail::kSolidGroups | detail::kTriggerGroup
                            : detail::kBodyGroup | detail::kMoverGroup;
    triggerHits_.clear();
    OverlapCollector collector(record->object.get(), mask, triggerHits_);
    // Runs directly against the broadphase and the narrowphase, which is how triggers find
    // partners although they have no pairs in the simulation.
    backend_->world.contactTest(record->object.get(), collector);
    for (const auto& [object, child] : triggerHits_) {
      Collider* other = ColliderOf(object, child);
      if (other == nullptr || other == record->collider) continue;
      const ColliderRecord& otherRecord = RecordOf(*other);
      if (!moving && !IsMoving(otherRecord)) continue;
      // A trigger does not report solids or triggers on its own body. The null check matters, as
      // two colliders without a body would otherwise count as sharing one.
      if (record->owner != nullptr && record->owner == otherRecord.owner) continue;
      const Pair pair = MakePair(record->collider, other);
      if (!ignored_.empty() && ignored_.count(pair) > 0) continue;
      now.push_back({pair, FirstHearer(*record, otherRecord, pair)});
    }
  }
  // Sorted by pair like inside_, so both differences are one merge each; a pair of two
  // triggers is found from both sides with the same first hearer.
  auto byPair = [](const auto& x, const auto& y) { return x.first < y.first; };
  std::sort(now.begin(), now.end(), byPair);
  // Removes the repeats from several contact points and from two triggers finding each other.
  // Sorting has put equal pairs next to one another, which unique needs.
  now.erase(std::unique(now.begin(), now.end(),
                        [](const Visit& x, const Visit& y) { return x.first == y.first; }),
            now.end());
  // Copied out before any callback runs, because a callback can unregister colliders and so change
  // inside_.
  std::vector<Visit> exits;
  std::set_difference(inside_.begin(), inside_.end(), now.begin(), now.end(),
                      std::back_inserter(exits), byPair);
  for (const Visit& visit : exits) {
    // The pair is erased before its exit is sent, so a callback that unregisters one of the
    // colliders does not send it again. If an earlier callback already caused this exit, erase
    // returns 0 and it is skipped.
    if (inside_.erase(visit.first) > 0) Dispatch(visit, false);
  }
  std::vector<Visit> enters;
  // Worked out after the exits have been sent, against inside_ as their callbacks left it.
  std::set_difference(now.begin(), now.end(), inside_.begin(), inside_.end(),
                      std::back_inserter(enters), byPair);
  for (const Visit& visit : enters) {
    // An earlier callback may have disabled one of them; it then never entered.
    if (visit.first.first->system_ != this || visit.first.second->system_ != this) continue;
    // Recorded before the callback runs. If the callback disables one of the colliders,
    // ReportExitsOf finds the pair and sends the matching exit.
    if (!inside_.insert(visit).second) continue;
    Dispatch(visit, true);
  }
}

void PhysicsWorld::ReportExitsOf(const Collider& collider) {
  // Gathered first and sent afterwards, since a callback may change inside_ while it would still
  // be walked.
  std::vector<Visit> exits;
  for (const auto& [pair, hearer] : inside_) {
    if (pair.first == &collider || pair.second == &collider) exits.emplace_back(pair, hearer);
  }
  for (const Visit& visit : exits) {
    if (inside_.erase(visit.first) > 0) Dispatch(visit, false);
  }
}

void PhysicsWorld::Dispatch(const Visit& visit, bool enter) {
  // The exit goes out in the order the enter did, even when the zone has stopped being a
  // trigger since.
  const auto& [first, second] = visit.first;
  // The hearer chosen at enter time is stored with the pair; whichever collider is left over
  // becomes the second to hear.
  auto* a = const_cast<Collider*>(visit.second);
  auto* b = const_cast<Collider*>(first == a ? second : first);
  // Both lists are made before the first message, so components added by a callback do not join in
  // halfway.
  const std::vector<Component*> toA = TriggerTargets(*a);
  const std::vector<Component*> toB = TriggerTargets(*b);
  auto send = [enter](const std::vector<Component*>& targets, Collider& other) {
    for (Component* c : targets) {
      if (enter) {
        c->Guarded("OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
      } else {
        c->Guarded("OnTriggerExit", [&] { c->OnTriggerExit(other); });
      }
    }
  };
  send(toA, *b);
  send(toB, *a);
}

// ---------------------------------------------------------------------------------------------
// Queries

namespace {

// Keeps the nearest accepted hit. Both the closed-form tests and Bullet's own ray test report to
// it, so filtering and tie handling are the same for both.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const PhysicsWorld& world, int layerMask, bool hitTriggers, const void* ignore)
      : world(world), layerMask(layerMask), hitTriggers(hitTriggers), ignore(ignore) {
    m_collisionFilterGroup = detail::kQueryGroup;
    m_collisionFilterMask = detail::kSolidGroups | (hitTriggers ? detail::kTriggerGroup : 0);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == ignore) return false;
    // An own object stands for one collider, so its layer can rule it out before any shape test.
    // The children of a body may be on different layers, so a body passes here and is checked per
    // child when a hit is reported.
    if (object->getUserIndex() == detail::kColliderObject) {
      const Collider* c = static_cast<const ColliderRecord*>(object->getUserPointer())->collider;
      return (layerMask & (1 << c->gameObject().layer)) != 0;
    }
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
    const int child =
        result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = world.ColliderOf(result.m_collisionObject, child);
    if (c == nullptr || (layerMask & (1 << c->gameObject().layer)) == 0) {
      // Returning the fraction unchanged discards this hit and leaves the ray as long as it was,
      // so a collider behind the filtered one can still be found.
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider = c;
    // Bullet may give the normal in the object's own axes, in which case it is turned into world
    // space here.
    normal = inWorldSpace
                 ? result.m_hitNormalLocal
                 : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }

  const PhysicsWorld& world;
  int layerMask;
  bool hitTriggers;
  const void* ignore;
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};
};

// Walks the broadphase along the ray and tests boxes and spheres in closed form, which is
// several times cheaper than Bullet's general convex cast; other shapes (capsules, compound
// bodies) go through Bullet. A ray starting inside a box or sphere does not hit it, so the
// view ray from inside a held or carried object passes out of it.
struct FastRay : btBroadphaseRayCallback {
  FastRay(const btVector3& from, const btVector3& to, RayCollector& collector)
      : from(from), to(to), collector(collector) {
    // Needs two different points, as a segment of zero length has no direction; Raycast makes sure
    // of that.
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a very large inverse instead of a division by
      // zero.
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    length = (to - from).length();
    // Because the direction is normalized, the tree walk measures in distance while hits are
    // fractions of the segment. On a ray of length 10, a hit at 0.3 shortens the walk to 3 and
    // prunes everything beyond.
    m_lambda_max = length;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start.
    if (collector.m_closestHitFraction == 0.0f) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!collector.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& placed = object->getWorldTransform();
    float fraction = 1.0f;
    btVector3 normal;
    bool hit = false;
    switch (shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        hit = Box(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), placed,
                  &fraction, &normal);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        hit = Sphere(static_cast<const btSphereShape*>(shape)->getRadius(), placed.getOrigin(),
                     &fraction, &normal);
        break;
      default:
        btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                        btTransform(btMatrix3x3::getIdentity(), to), object, shape,
                                        placed, collector);
        // Bullet has already reported to the collector during the call, so the walk is shortened
        // to whatever it found.
        m_lambda_max = collector.m_closestHitFraction * length;
        return true;
    }
    if (hit && fraction < collector.m_closestHitFraction) {
      btCollisionWorld::LocalRayResult result(object, nullptr, normal, fraction);
      // The closed-form tests return normals in world space, hence the true. The collector still
      // has the last word through its layer check.
      collector.addSingleResult(result, true);
      m_lambda_max = collector.m_closestHitFraction * length;
    }
    return true;
  }

  bool Box(const btVector3& half, const btTransform& placed, float* fraction,
           btVector3* normal) const {
    // Works in the axes of the box, where its faces are at plus and minus half. Rotating and
    // moving keep lengths, so the fractions found here hold for the world ray.
    const btVector3 a = placed.invXform(from);
    const btVector3 d = placed.getBasis().transpose() * (to - from);
    float enter = -BT_LARGE_FLOAT;
    float leave = BT_LARGE_FLOAT;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
      // Parallel to this pair of faces: the ray misses if it runs outside them, and otherwise this
      // axis sets no limit.
      if (std::abs(d[i]) < 1e-12f) {
        if (a[i] < -half[i] || a[i] > half[i]) return false;
        continue;
      }
      // With half extent 1, a start at x = -3 and a motion of 10 along x, the faces are met at 0.2
      // and 0.4. The ray enters at 0.2 through the low face, so the normal is -x.
      float t0 = (-half[i] - a[i]) / d[i];
      float t1 = (half[i] - a[i]) / d[i];
      float s = -1.0f;
      // Travelling towards negative values meets the high face first, so the times swap and the
      // normal points the other way.
      if (t0 > t1) {
        std::swap(t0, t1);
        s = 1.0f;
      }
      if (t0 > enter) {
        enter = t0;
        axis = i;
        sign = s;
      }
      leave = std::min(leave, t1);
      // The ray is inside the box only while it is between all three pairs of faces; entering one
      // after leaving another is a miss.
      if (enter > leave) return false;
    }
    // A negative entry means the start is inside the box or already past it, and more than 1 means
    // the box is out of reach. No axis at all means the ray has no motion.
    if (axis < 0 || enter < 0.0f || enter > 1.0f) return false;
    btVector3 local(0, 0, 0);
    local[axis] = sign;
    *fraction = enter;
    *normal = placed.getBasis() * local;
    return true;
  }

  bool Sphere(float radius, const btVector3& centre, float* fraction, btVector3* normal) const {
    const btVector3 d = to - from;
    const btVector3 m = from - centre;
    const float c = m.dot(m) - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = m.dot(d);
    if (b >= 0.0f) return false;  // pointing away
    const float dd = d.dot(d);
    // Solves for where the ray meets the surface, using half the usual linear term. With radius 1,
    // a start at x = -3 and a motion of 10, c is 8, b is -30 and dd is 100, so the discriminant is
    // 900 - 800 = 100.
    const float discriminant = b * b - dd * c;
    if (discriminant < 0.0f) return false;
    // The smaller root is the near side. The example above gives (30 - 10) / 100 = 0.2, which is x
    // = -1.
    const float t = (-b - std::sqrt(discriminant)) / dd;
    if (t < 0.0f || t > 1.0f) return false;
    *fraction = t;
    *normal = (m + d * t) / radius;
    return true;
  }

  btVector3 from;
  btVector3 to;
  RayCollector& collector;
  float length = 0.0f;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers, RaycastHit* hit,
                           const Rigidbody* ignore) {
  const float length = glm::length(direction);
  // Written as a negated comparison so that a maxDistance that is not a number is refused along
  // with zero and negative ones.
  if (length <= 0.0f || !(maxDistance > 0.0f)) return false;
  SyncFresh();
  const Vector3 unit = direction / length;
  // Bullet's tree walk needs a finite segment; nothing in a shelter is a kilometre away.
  const float reach = std::min(maxDistance, 1.0e5f);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + unit * reach);
  // Null when no body is to be ignored or when it is not in this world, and then nothing is left
  // out.
  const btRigidBody* ignored = ignore != nullptr ? BodyOf(*ignore) : nullptr;
  RayCollector collector(*this, layerMask, triggers == QueryTriggerInteraction::Collide, ignored);
  FastRay walker(from, to, collector);
  backend_->broadphase.rayTest(from, to, walker);
  if (collector.collider == nullptr) return false;
  if (hit != nullptr) {
    hit->collider = collector.collider;
    // Fractions refer to the clamped segment, so they are multiplied by reach and not by
    // maxDistance. With an infinite maxDistance, a fraction of 0.0001 is a distance of 10.
    hit->distance = collector.m_closestHitFraction * reach;
    hit->point = origin + unit * hit->distance;
    hit->normal = glm::normalize(ToGlm(collector.normal));
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Character mover support

namespace {

btTransform MoverTransform(const CharacterMover& mover, const Vector3& foot) {
  const Transform& t = mover.transform();
  // The offset to the centre turns with the mover, but the shape itself gets the identity
  // rotation, so it stays upright whatever the transform does.
  return ToBt(foot + t.rotation() * (t.lossyScale() * mover.center),
              Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

bool PhysicsWorld::SweepMover(const CharacterMover& mover, const Vector3& from, const Vector3& to,
                              SweepHit* hit) {
  // A mover that is not in this world is not stopped by anything, and the sweep reports no hit.
  if (mover.system_ != this) return false;
  SyncFresh();
  ApplyIgnores();
  ColliderRecord& record = RecordOf(mover);
  // The cast relies on the mover's shape being convex, which Bullet's sweep requires.
  const auto* shape = static_cast<const btConvexShape*>(record.shape.get());
  const btTransform start = MoverTransform(mover, from);
  const btTransform end = MoverTransform(mover, to);
  const btVector3 motion = end.getOrigin() - start.getOrigin();
  // Moves shorter than 1e-6 units count as standing still, and a sweep that short has no usable
  // direction.
  if (motion.length2() < 1e-12f) return false;

  struct Collector : btCollisionWorld::ClosestConvexResultCallback {
    Collector(const PhysicsWorld& world, const btCollisionObject* self, const btVector3& a,
              const btVector3& b)
        : ClosestConvexResultCallback(a, b), world(world), self(self), motion(b - a) {
      m_collisionFilterGroup = detail::kQueryGroup;
      m_collisionFilterMask = detail::kSolidGroups;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      // The shape starts where the mover's own object may be, so without this test it would hit
      // itself.
      return proxy->m_clientObject != self && ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool inWorldSpace) override {
      const btVector3 normal = inWorldSpace
                                   ? result.m_hitNormalLocal
                                   : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                         result.m_hitNormalLocal;
      // Surfaces we move away from or along do not stop us; this lets the capsule leave a
      // wall or floor it touches.
      if (normal.dot(motion) >= -1e-6f * motion.length()) return m_closestHitFraction;
      const int child =
          result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = world.ColliderOf(result.m_hitCollisionObject, child);
      // Ignored pairs are checked here per collider, because the sweep does not go through the
      // dispatcher that knows them.
      if (c == nullptr || world.GetIgnoreCollision(*mover, *c)) return m_closestHitFraction;
      collider = c;
      m_closestHitFraction = result.m_hitFraction;
      m_hitCollisionObject = result.m_hitCollisionObject;
      m_hitNormalWorld = normal;
      m_hitPointWorld = result.m_hitPointLocal;
      return result.m_hitFraction;
    }
    const PhysicsWorld& world;
    const btCollisionObject* self;
    const CharacterMover* mover = nullptr;
    btVector3 motion;
    Collider* collider = nullptr;
  };

  Collector collector(*this, record.object.get(), start.getOrigin(), end.getOrigin());
  // Must be set before the sweep, as the callback dereferences it.
  collector.mover = &mover;
  backend_->world.convexSweepTest(shape, start, end, collector, 0.0f);
  if (collector.collider == nullptr) return false;
  if (hit != nullptr) {
    // The fraction is the part of the way from start to end that is free, so 0.25 on a move of 2
    // units leaves 0.5 to travel.
    hit->fraction = collector.m_closestHitFraction;
    hit->normal = glm::normalize(ToGlm(collector.m_hitNormalWorld));
    hit->point = ToGlm(collector.m_hitPointWorld);
    hit->collider = collector.collider;
  }
  return true;
}

namespace {

// Finds the deepest overlap of the tested object with a solid collider that the mover does not
// ignore, and keeps it as the vector that would push the object out.
struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
  // `tested` is the object given to the contact test, `self` the mover's own object.
  PenetrationCollector(const PhysicsWorld& world, const CharacterMover& mover,
                       const btCollisionObject* tested, const btCollisionObject* self)
      : world(world), mover(mover), tested(tested), self(self) {
    m_collisionFilterGroup = detail::kQueryGroup;
    m_collisionFilterMask = detail::kSolidGroups;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != self && ContactResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const float distance = point.getDistance();
    // Overlap shows as a negative distance. Resting contact up to 0.0001 deep is let through, so a
    // mover standing on a floor is not pushed at each call.
    if (distance >= -1e-4f) return 0;
    const bool selfIsA = a->getCollisionObject() == tested;
    const btCollisionObjectWrapper* other = selfIsA ? b : a;
    Collider* c = world.ColliderOf(other->getCollisionObject(), other->m_index);
    if (c == nullptr || world.GetIgnoreCollision(mover, *c)) return 0;
    // The normal points from B to A; push ourselves out along it.
    const btVector3 push = point.m_normalWorldOnB * (selfIsA ? -distance : distance);
    // Contacts are not added up, since several points on one surface would push too far.
    // Depenetration deals with further surfaces in its next round.
    if (push.length2() > deepest.length2()) deepest = push;
    return 0;
  }
  const PhysicsWorld& world;
  const CharacterMover& mover;
  const btCollisionObject* tested;
  const btCollisionObject* self;
  btVector3 deepest{0, 0, 0};
};

}  // namespace

Vector3 PhysicsWorld::Depenetration(const CharacterMover& mover, const Vector3& position) {
  if (mover.system_ != this) return Vec3::zero;
  SyncFresh();
  ApplyIgnores();
  ColliderRecord& record = RecordOf(mover);
  btCollisionObject& object = *record.object;
  // The test moves the mover's real object, which the simulation also uses, so its place is put
  // back at the end.
  const btTransform saved = object.getWorldTransform();
  Vector3 offset{0.0f};
  // A push out of one surface can lead into another, as in a corner, so the test is repeated from
  // the new place. After four rounds the offset reached so far is returned, even if some overlap
  // remains.
  for (int iteration = 0; iteration < 4; ++iteration) {
    object.setWorldTransform(MoverTransform(mover, position + offset));
    PenetrationCollector collector(*this, mover, &object, &object);
    backend_->world.contactTest(&object, collector);
    // The collector drops anything shallower than 0.0001, so a value this small means that no
    // overlap was found.
    if (collector.deepest.length2() < 1e-10f) break;
    offset += ToGlm(collector.deepest);
  }
  object.setWorldTransform(saved);
  return offset;
}

bool PhysicsWorld::Overlaps(const CharacterMover& mover, btCollisionShape& shape,
                            const Vector3& position, const Quaternion& rotation) {
  if (mover.system_ != this) return false;
  SyncFresh();
  ApplyIgnores();
  // The probe is not added to the world; the contact test needs just its shape and placement.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(ToBt(position, rotation));
  // The probe is what is tested, but the mover's own object is passed as self, so a probe placed
  // around the mover does not report the mover.
  PenetrationCollector collector(*this, mover, &probe, RecordOf(mover).object.get());
  backend_->world.contactTest(&probe, collector);
  return collector.deepest.length2() > 0.0f;
}

void PhysicsWorld::SyncMover(const CharacterMover& mover) {
  if (mover.system_ != this) return;
  ColliderRecord& record = RecordOf(mover);
  // Passes the mover's new place to Bullet at once, so queries made before the next step already
  // find it there.
  record.pose = Pose::Of(mover.transform());
  record.center = mover.center;
  if (record.params != mover.ShapeParams()) {
    // The record still has the old parameters, so SyncCollider sees the change, builds the new
    // shape and places it at the pose stored above.
    SyncCollider(record);
    return;
  }
  PlaceOwnObject(record);
}

}  // namespace engine
