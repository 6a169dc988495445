// CoinRotation: a roller that turns about its own x axis by one degree per metre its `parent`
// object travelled since the previous frame, whatever the frame time.
//
// Who calls it: the engine only. Depends on: Transform.
// Never: scales by time; `speed` is a scene value the behaviour does not use.
// Design decision: `oldPosition` starts at the world origin, so the first frame turns the
// roller by the parent's distance from the origin, as the scene has always shown it.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class CoinRotation : public Component {
 public:
  Ref<GameObject> parent;     // the object whose travel turns the roller
  float rotation = 0.0f;      // run-time: this frame's turn in degrees
  float speed = 0.0f;         // scene value, unused
  Vector3 oldPosition{0.0f};  // run-time: the parent's position last frame

  void Update() override;
};

}  // namespace shelter
