// Button: a widget that runs its bound operations when tapped (menu and panel buttons, list
// entries' adopt and sell buttons, the claim button).
//
// Owns: onClick, the operations the scene bound, run in binding order.
// Depends on: Selectable (interactable, tints), UiSystem (delivers the click).
// Never: runs onClick while not interactable, disabled or inactive; a tap that turns into a
// drag (a finger scrolling a list that started on a button) is not a click.
// Design decision: each bound operation runs guarded by this button ("Button.onClick on
// 'Play'" in the error line), so a missing reference in one operation does not keep the
// others from running.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  // What a click does; also for code that presses the button itself.
  void Click();

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
