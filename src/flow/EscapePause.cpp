/*
 * On an Esc press clicks one button at most: Resume is tried first, so Pause is reached only when
 * Resume is unusable.
 */
#include "flow/EscapePause.h"

#include "engine/input/Input.h"

namespace shelter {
namespace {

bool Usable(const Ref<Button>& button) {
  return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

}  // namespace

void EscapePause::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (Usable(resumeButton)) {
    resumeButton->Click();
  } else if (Usable(pauseButton)) {
    pauseButton->Click();
  }
}

}  // namespace shelter
