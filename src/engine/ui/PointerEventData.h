// PointerEventData: what a widget learns about the finger (or mouse) that touches it.
//
// Owns: positions in screen pixels (origin at the lower-left corner, y up) and the same in the
// units of the canvas the press landed on, plus the objects the press and drag went to.
// Depends on: Math, GameObject (pointers valid for the duration of the call only).
// Never: outlives the call it is passed to; handlers copy what they need.
// Design decision: canvas units come ready-made (canvasPosition, canvasDelta), so widgets that
// move content under a finger (scroll views, sliders, the joystick) work at any window size
// without knowing the canvas scale.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0.0f};                // screen pixels now
  Vector2 delta{0.0f};                   // screen pixels since the previous event of this pointer
  Vector2 pressPosition{0.0f};           // screen pixels where it went down
  Vector2 canvasPosition{0.0f};          // `position` in the pressed canvas's units
  Vector2 canvasDelta{0.0f};             // `delta` in the pressed canvas's units
  const Canvas* canvas = nullptr;        // the canvas the press landed on
  GameObject* pointerCurrent = nullptr;  // topmost raycast target under the pointer now
  GameObject* pointerPress = nullptr;    // the object that took the press
  bool dragging = false;
  // A drag handler may clear this in OnInitializePotentialDrag to get drag events from the
  // first pixel of movement (joystick, look area) instead of after the drag threshold.
  bool useDragThreshold = true;
};

}  // namespace engine
