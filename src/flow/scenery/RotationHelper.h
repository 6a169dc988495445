// RotationHelper: an endless turn - from its start, the object turns by (`rotation`, 0, 0)
// degrees about its local axes over `duration` seconds, linearly, then starts over.
//
// Who calls it: the engine only (Start). Depends on: engine tweens (an endless local-rotation
// tween owned by this component; it stops with the component and while game time stands).
// Design decision: each cycle restarts from the orientation at start, as a restarting loop
// does, so the turn never accumulates rounding over a long session.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class RotationHelper : public Component {
 public:
  float duration = 1.0f;  // seconds per cycle
  int rotation = 0;       // degrees about the local x axis per cycle

  void Start() override;
};

}  // namespace shelter
