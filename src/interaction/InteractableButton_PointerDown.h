// InteractableButton_PointerDown: an on-screen touch button that holds the kit's input 0 interact
// while a finger is on it.
//
// Who calls it: the UI (pointer down and pointer up on its button object).
// Depends on: RovaInputManager (its Instance()).
// Never: does anything but press on down and release on up; the interaction manager decides
// what the input means.
// Design decision: pointer down / up rather than a click, so holding the button holds the input
// and the press counts from the moment the finger lands.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/PointerHandlers.h"

namespace shelter {

class InteractableButton_PointerDown : public Component,
                                       public IPointerDownHandler,
                                       public IPointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
};

}  // namespace shelter
