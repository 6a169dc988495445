// CharacterMover: the first-person player's capsule, moved by game code rather than by forces.
//
// Owns: the capsule (radius, height, centre; the object's origin is at the feet by default),
// the step and slope limits, and what the last Move touched (isGrounded, collisionFlags).
// Depends on: PhysicsWorld (capsule sweeps against static colliders, bodies and other movers).
// Never: passes through a non-trigger collider, static or moving (walls, floors, closed doors);
// is pushed by forces; is a trigger (isTrigger is ignored) — it takes part in trigger zones as
// a moving collider, so zones report it entering and leaving.
// Design decision: collide-and-slide with swept capsules in three passes (step up, slide
// along, step down), after pushing out of anything that moved into the capsule; cost: a handful
// of sweeps per Move, which is fine for the one player.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum CollisionFlags : int {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,
  kCollidedBelow = 4
};

class CharacterMover : public Collider {
 public:
  CharacterMover();

  float radius = 0.4f;
  float height = 1.8f;       // caps included
  float stepOffset = 0.3f;   // highest ledge walked up without a jump
  float slopeLimit = 45.0f;  // degrees; steeper ground is a wall
  float skinWidth = 0.02f;   // kept between the capsule and what it touches

  // Moves by `motion` (metres, world space) as far as the world allows, sliding along what it
  // meets; returns the CollisionFlags of this move. The transform takes the new position.
  int Move(const Vector3& motion);
  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  int collisionFlags() const { return flags_; }
  Vector3 velocity() const { return velocity_; }  // of the last Move, m/s of game time
  Vector3 groundNormal() const { return groundNormal_; }

  // Whether a capsule of this radius with `newHeight` and `newCenter` fits where the mover
  // stands (standing up from a crouch).
  bool Fits(float newHeight, const Vector3& newCenter) const;

  Vector3 LocalHalfExtents() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
  std::array<float, 4> ShapeParams() const override;

 private:
  int flags_ = kCollidedNone;
  Vector3 velocity_{0.0f};
  Vector3 groundNormal_{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
