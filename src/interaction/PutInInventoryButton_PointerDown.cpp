/*
 * Forwards pointer down and up to the input manager, so the put-in-inventory input stays held from
 * one to the other.
 */
#include "interaction/PutInInventoryButton_PointerDown.h"

#include "interaction/RovaInputManager.h"

namespace shelter {

void PutInInventoryButton_PointerDown::OnPointerDown(PointerEventData&) {
  RovaInputManager::Instance()->PutInInventoryButtonIsPressed();
}

void PutInInventoryButton_PointerDown::OnPointerUp(PointerEventData&) {
  RovaInputManager::Instance()->PutInInventoryButtonIsReleased();
}

}  // namespace shelter
