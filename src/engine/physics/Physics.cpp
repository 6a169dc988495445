/*
 * Forwards static calls to the physics of the current world and keeps no state. The world is
 * looked up on every call, so a call made after the current world changes reaches the new one. The
 * first call may create the PhysicsWorld, since Of adds the system when it is absent.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& Current() { return PhysicsWorld::Of(World::current()); }
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Current().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Current().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask) {
  // Triggers count here, as in the other overloads' defaults; the null hit means only the yes or
  // no is wanted.
  return Current().Raycast(origin, direction, maxDistance, layerMask,
                           QueryTriggerInteraction::Collide, nullptr);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  Current().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return Current().GetIgnoreCollision(a, b);
}

Vector3 Physics::gravity() { return Current().gravity(); }
void Physics::SetGravity(const Vector3& value) { Current().SetGravity(value); }

}  // namespace engine
