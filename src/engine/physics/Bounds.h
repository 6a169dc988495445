// Bounds: an axis-aligned box in world space (what a collider covers, what the navigation
// builder reads).
//
// Owns: nothing but its centre and half extents.
// Depends on: Math.
// Never: rotates; a rotated collider's bounds enclose its rotated corners.
// Design decision: centre + extents (not min/max) because that is how colliders are authored;
// min() and max() are one addition away.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size on each axis

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(const Vector3& point) const {
    const Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& other) const {
    const Vector3 d = glm::abs(other.center - center);
    const Vector3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
  }
};

}  // namespace engine
