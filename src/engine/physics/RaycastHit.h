// RaycastHit: what a ray test found (the nearest hit).
//
// Owns: nothing; the collider pointer is valid until the end of the frame (objects are only
// deleted at the frame's sweep), so keep a Ref to hold on to it longer.
// Depends on: Collider. Never: outlives its frame as a raw pointer.
// Design decision: a plain struct with the hit object reachable through the collider, as the
// interaction code reads the collider, its object and the distance.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;

  GameObject* gameObject() const { return collider != nullptr ? &collider->gameObject() : nullptr; }
  Transform* transform() const { return collider != nullptr ? &collider->transform() : nullptr; }
};

}  // namespace engine
