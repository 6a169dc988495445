// LookArea: the part of the screen where dragging a finger turns the view. Each frame's drag,
// in canvas units times `sensitivity` and the input's touchLookScale (the player's setting), is
// that frame's look axes ("Look X" / "Look Y").
//
// Owns: the sensitivity, the axis names, the finger it follows.
// Depends on: the UI (a widget: put it on a UI object with a raycast-target Image, alpha 0 is
// fine, below the buttons so they win taps over it), InputSystem (AddAxisDelta).
// Never: keeps a value after the frame it was dragged in; a still finger reads 0.
// Design decision: looking is a widget rather than raw touches, so every button, panel and
// joystick above it takes its touches first, and the controller needs no screen regions.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class LookArea : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
 public:
  float sensitivity = 0.1f;  // axis units per canvas unit dragged
  std::string horizontalAxis = "Look X";
  std::string verticalAxis = "Look Y";

  bool isHeld() const { return held_; }

  void OnDisable() override { held_ = false; }
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  bool held_ = false;
  int pointerId_ = 0;
};

}  // namespace engine
