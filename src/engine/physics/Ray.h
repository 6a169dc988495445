// Ray: an origin and a unit direction, and the camera rays the game casts (through the centre
// of the view, through a touch or mouse point).
//
// Owns: nothing. Depends on: Transform, Math.
// Never: knows a renderer; a camera here is its transform, a vertical field of view in degrees
// and an aspect ratio (width / height), so ray tests work headless.
// Design decision: the camera looks along its transform's +z with +y up, matching the rest of
// the engine; viewport points run from (0, 0) bottom-left to (1, 1) top-right and screen
// points from (0, 0) bottom-left in pixels, so a touch position from a top-left origin must be
// flipped by the caller (the input facility does that once).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Ray() = default;
  Ray(const Vector3& from, const Vector3& towards);  // normalises `towards`
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  // The ray from a camera at `camera` through a viewport point.
  static Ray ViewportPointToRay(const Transform& camera, float verticalFovDegrees, float aspect,
                                const Vector2& viewportPoint);
  // The ray through a pixel of a screen of `screenSize` pixels (aspect taken from it).
  static Ray ScreenPointToRay(const Transform& camera, float verticalFovDegrees,
                              const Vector2& screenSize, const Vector2& screenPoint);
};

}  // namespace engine
