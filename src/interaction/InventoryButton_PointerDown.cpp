/*
 * Forwards pointer down and up to the input manager, whose inventory calls drive the same MENU
 * input as the default Tab key.
 */
#include "interaction/InventoryButton_PointerDown.h"

#include "interaction/RovaInputManager.h"

namespace shelter {

void InventoryButton_PointerDown::OnPointerDown(PointerEventData&) {
  RovaInputManager::Instance()->InventoryButtonIsPressed();
}

void InventoryButton_PointerDown::OnPointerUp(PointerEventData&) {
  RovaInputManager::Instance()->InventoryButtonIsReleased();
}

}  // namespace shelter
