// Rotate: spins its object about the vertical axis at 100 degrees per second of game time,
// keeping the tilt about x and z it had at start.
//
// Who calls it: the engine only. Depends on: Transform, Time.
// Never: adds to the orientation: every frame it writes the whole set of Euler angles, so
// another component turning the same object about x or z is undone on the next frame.
// Design decision: the angles are kept here and written back rather than read from the
// transform each frame, so the tilt never drifts through Euler round trips.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class Rotate : public Component {
 public:
  Vector3 angle{0.0f};  // run-time: the Euler angles written each frame

  void Start() override;
  void Update() override;
};

}  // namespace shelter
