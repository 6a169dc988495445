#include "engine/physics/CharacterMover.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kMinMove = 1e-5f;

}  // namespace

CharacterMover::CharacterMover() { center = Vector3(0.0f, height * 0.5f, 0.0f); }

Vector3 CharacterMover::LocalHalfExtents() const {
  const float r = std::abs(radius);
  return {r, std::max(std::abs(height) * 0.5f, r), r};
}

std::unique_ptr<btCollisionShape> CharacterMover::CreateShape(const Vector3& lossyScale) const {
  return CapsuleCollider::MakeShape(radius, height, 1, lossyScale);
}

std::array<float, 4> CharacterMover::ShapeParams() const { return {radius, height, 0.0f, 0.0f}; }

int CharacterMover::Move(const Vector3& motion) {
  PhysicsWorld* physics = world().GetSystem<PhysicsWorld>();
  if (physics == nullptr || !isActiveAndEnabled()) return flags_ = kCollidedNone;
  const bool wasGrounded = isGrounded();
  Transform& t = transform();
  const Vector3 start = t.position();
  Vector3 position = start + physics->Depenetration(*this, start);
  const float slopeCos = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
  const float skin = std::max(skinWidth, 1e-3f);

  // Straight sweep: moves as far as allowed (keeping the skin), reports the hit.
  auto sweep = [&](const Vector3& offset, PhysicsWorld::SweepHit* hit) {
    const float length = glm::length(offset);
    if (length < kMinMove) return false;
    PhysicsWorld::SweepHit local;
    if (!physics->SweepMover(*this, position, position + offset, &local)) {
      position += offset;
      return false;
    }
    position += offset / length * std::max(local.fraction * length - skin, 0.0f);
    if (hit != nullptr) *hit = local;
    return true;
  };

  const Vector3 horizontal(motion.x, 0.0f, motion.z);
  const bool walking = glm::length(horizontal) > kMinMove;

  // An edge under the capsule counts as ground when it is no higher than a step above where
  // the move started and flat ground lies just beyond it (the top of a ledge, not a slope).
  auto OnLedgeTop = [&](const PhysicsWorld::SweepHit& hit) {
    if (hit.normal.y <= 0.05f || hit.point.y > start.y + stepOffset + 1e-3f || !walking) {
      return false;
    }
    const Vector3 ahead = glm::normalize(horizontal) * 0.05f;
    RaycastHit top;
    return physics->Raycast(hit.point + ahead + Vector3(0.0f, 0.05f, 0.0f), -Vec3::up, 0.1f,
                            LayerMask::kAll, QueryTriggerInteraction::Ignore, &top) &&
           top.normal.y >= slopeCos - 1e-4f;
  };

  // One try at the move, lifting by `lift` first to walk up ledges; returns whether it ended
  // on walkable ground.
  auto attempt = [&](float lift) {
    flags_ = kCollidedNone;
    // 1. Up: the rising part of a jump, or the lift.
    float lifted = 0.0f;
    if (motion.y > 0.0f) {
      if (sweep(Vector3(0.0f, motion.y, 0.0f), nullptr)) flags_ |= kCollidedAbove;
    } else if (lift > 0.0f) {
      const float before = position.y;
      sweep(Vector3(0.0f, lift, 0.0f), nullptr);
      lifted = position.y - before;
    }

    // 2. Along: collide and slide. Walls count as vertical so sliding never climbs them.
    Vector3 remaining = horizontal;
    Vector3 firstPlane{0.0f};
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
      const float length = glm::length(remaining);
      const Vector3 before = position;
      PhysicsWorld::SweepHit hit;
      if (!sweep(remaining, &hit)) break;
      flags_ |= kCollidedSides;
      Vector3 normal(hit.normal.x, 0.0f, hit.normal.z);
      if (glm::length(normal) < 1e-4f) break;
      normal = glm::normalize(normal);
      const float travelled = glm::length(position - before);
      Vector3 left = remaining / length * std::max(length - travelled, 0.0f);
      left -= normal * glm::dot(left, normal);
      // In a corner of two walls nothing is left to slide along.
      if (i > 0 && glm::dot(left, firstPlane) < 0.0f) break;
      if (i == 0) firstPlane = normal;
      remaining = left;
    }

    // 3. Down: undo the lift, fall, and keep to the ground walking down steps and slopes.
    if (motion.y > 0.0f) return false;
    const float drop = lifted + std::max(-motion.y, 0.0f);
    const float snap = wasGrounded ? std::max(stepOffset, 0.0f) : 0.0f;
    const float reach = drop + snap + skin;
    PhysicsWorld::SweepHit hit;
    const Vector3 from = position;
    if (!physics->SweepMover(*this, from, from - Vector3(0.0f, reach, 0.0f), &hit)) {
      position.y = from.y - drop;
      return false;
    }
    const float distance = std::max(hit.fraction * reach - skin, 0.0f);
    const bool walkable = hit.normal.y >= slopeCos - 1e-4f || OnLedgeTop(hit);
    position.y = from.y - (walkable ? distance : std::min(distance, drop));
    if (walkable) {
      flags_ |= kCollidedBelow;
      groundNormal_ = hit.normal;
    }
    return walkable;
  };

  // Lift whenever walking, not only from the ground, so an edge caught under the capsule's
  // rim is stepped over too. A lift that does not end on ground is taken back, so the mover
  // never hangs on a wall's top edge or climbs a steep slope a step at a time.
  const Vector3 origin = position;
  const float lift = walking ? std::max(stepOffset, 0.0f) : 0.0f;
  if (!attempt(lift) && lift > 0.0f) {
    position = origin;
    attempt(0.0f);
  }

  t.SetPosition(position);
  velocity_ =
      Time::deltaTime > 0.0 ? (position - start) / static_cast<float>(Time::deltaTime) : Vec3::zero;
  physics->SyncMover(*this);
  return flags_;
}

bool CharacterMover::Fits(float newHeight, const Vector3& newCenter) const {
  PhysicsWorld* physics = world().GetSystem<PhysicsWorld>();
  if (physics == nullptr || !isActiveAndEnabled()) return true;
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  // A little thinner than the mover, so walls it merely touches do not count.
  auto shape = CapsuleCollider::MakeShape(std::max(radius - skinWidth, 0.01f),
                                          newHeight - 2.0f * skinWidth, 1, scale);
  const Vector3 at = t.position() + t.rotation() * (scale * newCenter);
  return !physics->Overlaps(*this, *shape, at, Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace engine
