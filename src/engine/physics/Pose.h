// Pose: a transform's world position, rotation and scale, computed in one walk up the parents.
//
// Owns: nothing. Depends on: Transform.
// Never: caches; every call walks the hierarchy (shallow in this game).
// Design decision: the physics world compares poses exactly to find what game code moved since
// the last step, so it needs one cheap read per collider instead of three separate walks
// (position, rotation, lossyScale); cost: skew from non-uniform parent scale is ignored, as
// the shapes could not represent it anyway.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Pose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};

  static Pose Of(const Transform& transform);

  friend bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace engine
