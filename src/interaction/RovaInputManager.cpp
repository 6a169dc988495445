/*
 * Keeps one press record per button input and answers queries from it, whatever the source of the
 * press. Awake sorts the ids into buttons_ and axes_, so an id known to one map is unknown to the
 * other. Polled edges and the touch operations both go through PressButton and ReleaseButton,
 * which lead to the frame stamps. The Down and Up queries compare a stamp with the previous frame,
 * while GetButton reads the held flag at once. Axes bypass the records and come straight from the
 * engine.
 */
#include "interaction/RovaInputManager.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace shelter {
namespace {

std::int32_t CurrentFrame() { return static_cast<std::int32_t>(Time::frameCount); }

}  // namespace

void RovaInputManager::RovaInputButton::Press() {
  if (pressed) return;  // a second source on a held input is not a new press
  pressed = true;
  lastPressedFrame = CurrentFrame();
}

// Has no held check, unlike Press: releasing a button that is already up still stamps the frame,
// so GetButtonUp answers true one frame later.
void RovaInputManager::RovaInputButton::Release() {
  pressed = false;
  releasedFrame = CurrentFrame();
}

std::vector<RovaInputManager::Binding> RovaInputManager::DefaultBindings() {
  return {
      {eRovaInput::INTERACT, KeyCode::E},
      {eRovaInput::EXAMINE, KeyCode::R},
      {eRovaInput::ZOOM, KeyCode::Z},
      {eRovaInput::ZOOM, KeyCode::None, 1},
      {eRovaInput::CLOSE, KeyCode::Q},
      {eRovaInput::CLOSE, KeyCode::Backspace},
      {eRovaInput::PUT_IN_INVENTORY, KeyCode::F},
      {eRovaInput::MENU, KeyCode::Tab},
      {eRovaInput::MENU_PREVIOUS_TAB, KeyCode::A},
      {eRovaInput::MENU_NEXT_TAB, KeyCode::D},
      {eRovaInput::MENU_PREVIOUS_PAGE, KeyCode::W},
      {eRovaInput::MENU_NEXT_PAGE, KeyCode::S},
      {eRovaInput::JUMP, KeyCode::Space},
      {eRovaInput::CROUCH, KeyCode::C},
      {eRovaInput::RUN, KeyCode::LeftShift},
      {eRovaInput::RUN, KeyCode::RightShift},
  };
}

void RovaInputManager::Awake() {
  _instance = this;
  for (int i = 0; i < kRovaInputCount; ++i) {
    const auto input = static_cast<eRovaInput>(i);
    if (IsRovaAxis(input)) {
      axes_[input] = std::string(RovaInputAxisName(input));
    } else {
      buttons_[input] = RovaInputButton{input, std::string(RovaInputFriendlyName(input))};
    }
  }
}

void RovaInputManager::OnDestroy() {
  // Another instance may have taken over _instance in its own Awake; clearing without this check
  // would cut off the newer one.
  if (_instance == this) _instance.Reset();
}

void RovaInputManager::Update() {
  if (pollPhysicalInputs) PollBindings();
}

bool RovaInputManager::BindingHeld(eRovaInput input) const {
  for (const Binding& b : bindings) {
    if (b.input != input) continue;
    if (b.key != KeyCode::None && Input::GetKey(b.key)) return true;
    if (b.mouseButton >= 0 && Input::GetMouseButton(b.mouseButton)) return true;
  }
  return false;
}

void RovaInputManager::OnEnable() {
  // A key let go while the controls were hidden (E pressed to get into the ambulance) was never
  // polled: without this its input would stay down, and the next press of it would be lost.
  for (auto& [id, button] : buttons_) {
    if (!button.pressed) continue;
    const bool bound = std::any_of(bindings.begin(), bindings.end(),
                                   [id = id](const Binding& b) { return b.input == id; });
    // An input without a binding is left as it is, since the polled keys can say nothing about it.
    if (bound && !BindingHeld(id)) button.Release();
  }
}

void RovaInputManager::PollBindings() {
  // Several controls may play one input: its button follows the last edge seen, and a
  // release while another control of the same input is still held is not passed on.
  const auto held = [this](eRovaInput input) { return BindingHeld(input); };
  for (const Binding& b : bindings) {
    const bool down = (b.key != KeyCode::None && Input::GetKeyDown(b.key)) ||
                      (b.mouseButton >= 0 && Input::GetMouseButtonDown(b.mouseButton));
    const bool up = (b.key != KeyCode::None && Input::GetKeyUp(b.key)) ||
                    (b.mouseButton >= 0 && Input::GetMouseButtonUp(b.mouseButton));
    if (down) PressButton(b.input);
    // With Q and Backspace both held, letting go of Q leaves CLOSE down because BindingHeld still
    // finds Backspace; letting go of Backspace then releases it.
    if (up && !held(b.input)) ReleaseButton(b.input);
  }
}

RovaInputManager::RovaInputButton* RovaInputManager::Button(eRovaInput id) {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : &it->second;
}

const RovaInputManager::RovaInputButton* RovaInputManager::FindButton(eRovaInput id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : &it->second;
}

// Leaves button null on failure, so the result must be tested before the pointer is used; the &&
// in the three queries does that.
bool RovaInputManager::Lookup(eRovaInput id, RovaInputButton*& button) {
  button = Button(id);
  if (button != nullptr) return true;
  // The kit names GetButtonDown in this line for all three queries.
  platform::Log::Error("RovaInputManager.GetButtonDown:: No button ID '" +
                       std::string(RovaInputName(id)) + "'. Are you looking for an axis instead?");
  return false;
}

bool RovaInputManager::GetButton(eRovaInput id) {
  RovaInputButton* button = nullptr;
  return Lookup(id, button) && button->pressed;
}

bool RovaInputManager::GetButtonDown(eRovaInput id) {
  RovaInputButton* button = nullptr;
  // A press in frame 100 answers true in frame 101. If the release also falls in frame 100, this
  // and GetButtonUp are both true in 101 while GetButton is already false, so a quick tap is still
  // seen.
  return Lookup(id, button) && button->lastPressedFrame == CurrentFrame() - 1;
}

bool RovaInputManager::GetButtonUp(eRovaInput id) {
  RovaInputButton* button = nullptr;
  return Lookup(id, button) && button->releasedFrame == CurrentFrame() - 1;
}

float RovaInputManager::GetAxis(eRovaInput id) const {
  auto it = axes_.find(id);
  if (it == axes_.end()) {
    platform::Log::Error("RovaInputManager.GetAxis:: No axis ID '" +
                         std::string(RovaInputName(id)) + "'. Is it a button?");
    return 0.0f;
  }
  return Input::GetAxis(it->second);
}

void RovaInputManager::FlushInputs() {
  // A key held through the flush gives no new down edge, so its input stays up until the key is
  // pressed again or another source presses it.
  for (auto& [id, button] : buttons_) button.Release();
}

void RovaInputManager::PressButton(eRovaInput id) {
  // Unlike the queries, an axis id is ignored here without an error line.
  if (RovaInputButton* button = Button(id)) button->Press();
}

void RovaInputManager::ReleaseButton(eRovaInput id) {
  if (RovaInputButton* button = Button(id)) button->Release();
}

void RovaInputManager::InteractionButtonIsPressed() { PressButton(eRovaInput::INTERACT); }
void RovaInputManager::InteractionButtonIsReleased() { ReleaseButton(eRovaInput::INTERACT); }
void RovaInputManager::InventoryButtonIsPressed() { PressButton(eRovaInput::MENU); }
void RovaInputManager::InventoryButtonIsReleased() { ReleaseButton(eRovaInput::MENU); }
void RovaInputManager::PutInInventoryButtonIsPressed() {
  PressButton(eRovaInput::PUT_IN_INVENTORY);
}
void RovaInputManager::PutInInventoryButtonIsReleased() {
  ReleaseButton(eRovaInput::PUT_IN_INVENTORY);
}
// Plays the same CLOSE record as Q and Backspace do in the default bindings.
void RovaInputManager::UndockBtnIsPressed() { PressButton(eRovaInput::CLOSE); }
void RovaInputManager::UndockBtnIsResleased() { ReleaseButton(eRovaInput::CLOSE); }

}  // namespace shelter
