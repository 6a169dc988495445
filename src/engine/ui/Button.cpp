/*
 * Sends delivered taps and direct presses through the same interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke(*this, "onClick");
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
