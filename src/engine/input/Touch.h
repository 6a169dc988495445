// Touch: one finger (or the mouse acting as a finger) as seen during one frame.
//
// Phases: Began in the frame it went down, Moved or Stationary while it stays down, Ended in
// the frame it was lifted, Cancelled when the system took it away (focus lost, multi-touch
// switched off while it was down). A touch is reported with Began for exactly one frame and
// with Ended or Cancelled for exactly one frame, even when down and up arrive between the same
// two frames (the lift is then reported a frame later).
// fingerId: the lowest number from 0 up not used by another touch while this one lasts.
// Positions are screen pixels, origin at the lower-left corner, y up.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};
  Vector2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
