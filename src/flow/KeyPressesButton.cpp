/*
 * Polls one key each frame and forwards its press as a click.
 */
#include "flow/KeyPressesButton.h"

#include "engine/input/Input.h"

namespace shelter {

void KeyPressesButton::Update() {
  if (key == engine::KeyCode::None || !Input::GetKeyDown(key)) return;
  // A press refused here is dropped, not kept for later.
  if (button && button->gameObject().activeInHierarchy() && button->IsInteractable()) {
    button->Click();
  }
}

}  // namespace shelter
