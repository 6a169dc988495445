#include "engine/input/FocusInput.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kPress = 0.5f;  // of an axis: a direction is held beyond this
constexpr double kFirstRepeat = 0.4;
constexpr double kRepeat = 0.15;

int Sign(float axis) { return axis > kPress ? 1 : (axis < -kPress ? -1 : 0); }

}  // namespace

void FocusInput::CollectInput() {
  InputSystem& input = InputSystem::Of(*world_);
  const Controls now = controls ? controls() : Controls::Free;
  if (now == Controls::Walking) {
    // The keys walk now: a ring left from a screen just closed (the computer) would mark a
    // button the keys no longer reach.
    heldX_ = heldY_ = 0;
    UiSystem& ui = UiSystem::Of(*world_);
    if (ui.focusShown()) ui.SetFocus(ui.focused(), false);
    return;
  }
  FocusNavigator navigator(*world_);
  if (input.GetKeyDown(KeyCode::Tab) && now == Controls::Free) {
    navigator.Next(input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift));
  }
  if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space)) {
    navigator.Activate();
  }
  const bool closeKey = input.GetKeyDown(KeyCode::Backspace) || input.GetKeyDown(KeyCode::Q);
  if (input.GetKeyDown(KeyCode::Escape) || (closeKey && now == Controls::Free)) {
    // A screen closed by Esc is closed once: the game's own Esc (pausing) must not see it too.
    if (navigator.Back()) input.ConsumeKeyDown(KeyCode::Escape);
  }

  const int x = Sign(input.GetAxis("Horizontal"));
  const int y = Sign(input.GetAxis("Vertical"));
  if (x != heldX_ || y != heldY_) {
    heldX_ = x;
    heldY_ = y;
    heldFor_ = 0.0;
    nextRepeat_ = kFirstRepeat;
  } else if (x != 0 || y != 0) {
    // Real time: the pause and completion panels stand game time still.
    heldFor_ += Time::unscaledDeltaTime;
    if (heldFor_ < nextRepeat_) return;
    nextRepeat_ += kRepeat;
  } else {
    return;
  }
  if (y > 0) navigator.Move(FocusNavigator::Direction::Up);
  if (y < 0) navigator.Move(FocusNavigator::Direction::Down);
  if (x < 0) navigator.Move(FocusNavigator::Direction::Left);
  if (x > 0) navigator.Move(FocusNavigator::Direction::Right);
}

}  // namespace engine
