/*
 * Makes the widget the tint source of its target graphic while enabled, and derives the tint on
 * request from `interactable` and from what UiSystem reports as held and selected.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  if (Graphic* graphic = targetGraphic.get()) graphic->tintSource_ = this;
}

void Selectable::OnDisable() {
  // Another Selectable may have claimed the same graphic since, and its registration must survive.
  if (Graphic* graphic = targetGraphic.get(); graphic != nullptr && graphic->tintSource_ == this) {
    graphic->tintSource_.Reset();
  }
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  const UiSystem* ui = world().GetSystem<UiSystem>();
  if (ui == nullptr) return State::Normal;
  // Tested before selection because OnPointerDown also selects the object: in the other order a
  // held widget would show the selected colour.
  if (ui->IsHeldDown(gameObject())) return State::Pressed;
  if (ui->selected() == &gameObject()) return State::Selected;
  return State::Normal;
}

Color Selectable::currentTint() const {
  switch (currentState()) {
    case State::Disabled: return colors.disabledColor;
    case State::Pressed: return colors.pressedColor;
    case State::Selected: return colors.selectedColor;
    case State::Normal: return colors.normalColor;
  }
  return colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) UiSystem::Of(world()).SetSelected(&gameObject());
}

}  // namespace engine
