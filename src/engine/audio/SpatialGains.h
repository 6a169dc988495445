// SpatialGains: how loud a sound is in each ear, from where its source stands relative to the
// listener - stereo panning and fall-off with distance, nothing more (no Doppler, no filters).
//
// Owns: the two formulas and the listener's pose taken from the active camera.
// Depends on: Camera::main() and Transform for the pose; glm vectors.
// Never: keeps state; the mixer asks once a frame for each voice of a source in 3D.
// Design decision: constant-power panning scaled so a sound straight ahead is as loud in each
// ear as a 2D sound (left = sqrt2 cos((pan + 1) pi / 4), right = sqrt2 sin(...)), with pan the
// sideways part of the direction to the source; fall-off is inverse distance past minDistance,
// tapered linearly to silence at maxDistance so a sound leaving range fades out instead of
// stopping. The cost: in front and behind sound alike.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class SpatialGains {
 public:
  struct Listener {
    bool present = false;  // no camera: every sound is heard as 2D
    Vector3 position{0.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
  };
  struct Heard {
    float left = 1.0f;
    float right = 1.0f;
    float attenuation = 1.0f;  // the fall-off factor
    float pan = 0.0f;          // -1 all left .. 1 all right
    float distance = 0.0f;
    Vector2 direction{0.0f, 1.0f};  // where it comes from: x to the right, y ahead (unit)
    bool spatial = false;           // placed in space (a 3D source with a listener)
  };

  // 1 within minDistance, minDistance / d beyond, times (maxDistance - d) / (maxDistance -
  // minDistance) so it reaches 0 at maxDistance; 0 past it.
  static float Falloff(float distance, float minDistance, float maxDistance);
  static void Pan(float pan, float& left, float& right);
  static Listener FromCamera();
  // The gains of a source at `position`, blended between 2D (0) and fully placed (1).
  static Heard For(const Listener& listener, const Vector3& position, float spatialBlend,
                   float minDistance, float maxDistance);
};

}  // namespace engine
