// Joystick: the on-screen stick of the walking (or driving) controls. A finger that goes down
// on its base drags the knob; the knob's offset from the centre, in base radii and at most 1
// long, is the move axes.
//
// Owns: the knob reference, its travel, the dead zone, the names of the axes it sets, the
// finger it follows.
// Depends on: the UI (it is a widget: put it on a UI object with a raycast-target Image, the
// base; the knob is a child anchored at the base's centre), InputSystem (SetAxis).
// Never: follows a second finger while one holds it; never leaves its axes set once released,
// disabled or hidden.
// Design decision: the axes are held values in the input system, so the first-person
// controller reads GetAxis("Horizontal") / ("Vertical") the same way for the stick and for
// the keyboard, and the two add up (clamped to -1..1).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
 public:
  Ref<RectTransform> handle;  // the knob
  float handleRange = 1.0f;   // knob travel, in base radii
  float deadZone = 0.0f;      // offsets shorter than this (in radii) read as 0
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  Vector2 direction() const { return direction_; }
  float horizontal() const { return direction_.x; }
  float vertical() const { return direction_.y; }
  bool isHeld() const { return held_; }

  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Follow(const PointerEventData& data);
  void Release();
  void Publish();

  Vector2 direction_{0.0f};
  bool held_ = false;
  int pointerId_ = 0;
};

}  // namespace engine
