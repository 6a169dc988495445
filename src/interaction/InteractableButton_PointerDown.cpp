/*
 * Forwards pointer down and up to the shared input manager as press and release of its interaction
 * input, ignoring the event data.
 */
#include "interaction/InteractableButton_PointerDown.h"

#include "interaction/RovaInputManager.h"

namespace shelter {

void InteractableButton_PointerDown::OnPointerDown(PointerEventData&) {
  RovaInputManager::Instance()->InteractionButtonIsPressed();
}

void InteractableButton_PointerDown::OnPointerUp(PointerEventData&) {
  RovaInputManager::Instance()->InteractionButtonIsReleased();
}

}  // namespace shelter
