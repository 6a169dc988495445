/*
 * Adds the drag of the first finger down to this frame's look axes and ignores other fingers until
 * it lifts.
 */
#include "engine/input/LookArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

void LookArea::OnPointerDown(PointerEventData& data) {
  if (held_) return;
  held_ = true;
  pointerId_ = data.pointerId;
}

void LookArea::OnPointerUp(PointerEventData& data) {
  if (data.pointerId == pointerId_) held_ = false;
}

void LookArea::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void LookArea::OnDrag(PointerEventData& data) {
  if (!held_ || data.pointerId != pointerId_) return;
  InputSystem& input = InputSystem::Of(world());
  const Vector2 scale = input.touchLookScale * sensitivity;
  // Added, not set, so several drags in one frame sum; 20 units at sensitivity 0.1 and scale -1
  // add -2.
  input.AddAxisDelta(horizontalAxis, data.canvasDelta.x * scale.x);
  input.AddAxisDelta(verticalAxis, data.canvasDelta.y * scale.y);
}

}  // namespace engine
