// Physics: the free functions game code calls on the current world's physics (ray tests,
// ignored pairs, gravity).
//
// Owns: nothing; every call goes to the PhysicsWorld of World::current().
// Depends on: PhysicsWorld, Ray, RaycastHit.
// Never: sees disabled colliders; a collider that is not enabled and active is in no test.
// Design decision: ray tests hit trigger colliders unless told otherwise, because the
// game's put-back places are triggers found by looking at them; cost: masks must keep the
// trigger zones a ray should pass through on a layer outside the mask.
#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { Collide, Ignore };

class Physics {
 public:
  static constexpr float kInfinity = 1.0e30f;

  // The nearest hit along the ray within maxDistance on the layers of layerMask.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = LayerMask::kAll,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kAll,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // Whether anything is hit, when the hit itself does not matter.
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = kInfinity, int layerMask = LayerMask::kAll);

  // Contacts, trigger reports and character sweeps between a and b stop (or resume). Kept while
  // the colliders are disabled; dropped when either is destroyed.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  static Vector3 gravity();
  static void SetGravity(const Vector3& value);
};

}  // namespace engine
