#include "flow/PauseOnFocusLoss.h"

namespace shelter {

void PauseOnFocusLoss::Awake() { instance = this; }

void PauseOnFocusLoss::FocusLost() {
  if (Time::timeScale == 0.0) return;  // already still: paused, or a level's panel is up
  if (!pauseButton) return;
  Button& button = *pauseButton;
  if (!button.gameObject().activeInHierarchy() || !button.IsInteractable()) return;
  button.Click();
}

}  // namespace shelter
