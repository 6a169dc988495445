// FallGuard: the world's last safety net - the player or a vehicle that still ends up below the
// ground (a gap no fence closes, a physics glitch) is put back on the nearest road or floor,
// upright and still, instead of falling for ever.
//
// Who calls it: the engine (Update); the play scene lists the ground's rectangles and the
// vehicles, and the player is found by its tag.
// Depends on: the watched transforms, their Rigidbody (stopped when put back).
// Never: moves anything above the ground; the fences and walls are what keep things in.
// Design decision: ground as a few axis-aligned rectangles at one height (the compound, the
// road, the verge), so "nearest" is a clamp per rectangle; the cost is that a new floor of
// another height needs a rectangle of its own.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace shelter {

class FallGuard : public Component {
 public:
  struct Ground {
    Vector2 min{0.0f};  // x, z
    Vector2 max{0.0f};
  };

  std::vector<Ground> grounds;
  float groundY = 0.0f;
  float fallDepth = 3.0f;    // this far below the ground counts as fallen
  float inset = 3.0f;        // put back this far inside the rectangle's edge
  float vehicleLift = 1.0f;  // vehicles are put back this high, to settle on their wheels
  std::vector<Ref<Transform>> vehicles;

  void Update() override;
  // The nearest point of the ground to `at` (x, z), inset from the edges.
  Vector2 NearestGround(Vector2 at) const;

 private:
  void PutBack(Transform& fallen, float lift);
};

}  // namespace shelter
