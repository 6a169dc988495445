// Selectable: the shared part of widgets a player operates (Button, Slider, Scrollbar): the
// interactable switch, the state tints and the picture they are applied to.
//
// Owns: `interactable`, `colors`, `targetGraphic` (defaults to the Graphic on the same object).
// Depends on: Graphic (receives the tint), UiSystem (knows which pointer holds the widget and
// which one is selected).
// Never: blocks or passes taps by itself: a non-interactable widget is still hit where its
// picture is, so it keeps a tap from reaching what lies beneath, and then does nothing.
// State, in priority order: disabled (not interactable), pressed (held by a pointer that is
// over it), selected (the last one pressed), normal.
// Design decision: the state is worked out when the tint is read, so setting `interactable`
// from game code shows at once without an update step; tints switch instantly, no fade.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler {
 public:
  enum class State { Normal, Pressed, Selected, Disabled };

  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  State currentState() const;
  Color currentTint() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
};

}  // namespace engine
