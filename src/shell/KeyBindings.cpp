/*
 * Keeps a two-slot key table per action and converts between keys, their names and the stored
 * text. Bind refuses a key that another action holds, and Parse fills slots through it, while
 * ResetToDefaults and Clear write the table directly. ActionOf searches that table for both Bind
 * and Translate, so they agree on who holds a key. ParseKey reverses KeyName for named keys, which
 * lets Parse read back what Format wrote.
 */
#include "shell/KeyBindings.h"

#include <utility>

namespace shelter {
namespace {

using engine::KeyCode;

struct KeyNameEntry {
  KeyCode key;
  std::string_view name;
};

// These names also go into the stored text, so renaming one makes Parse refuse bindings saved
// under the old name. None may contain a comma, which Parse splits on.
constexpr KeyNameEntry kSpecialNames[] = {
    {KeyCode::Space, "Space"},
    {KeyCode::Return, "Enter"},
    {KeyCode::Escape, "Esc"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::LeftShift, "Left Shift"},
    {KeyCode::RightShift, "Right Shift"},
    {KeyCode::LeftControl, "Left Ctrl"},
    {KeyCode::RightControl, "Right Ctrl"},
    {KeyCode::LeftAlt, "Left Alt"},
    {KeyCode::RightAlt, "Right Alt"},
    {KeyCode::UpArrow, "Up"},
    {KeyCode::DownArrow, "Down"},
    {KeyCode::LeftArrow, "Left"},
    {KeyCode::RightArrow, "Right"},
};

constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};

// Works as a table index only while KeyCode numbers each range consecutively: C minus A gives 2,
// the third letter.
int Offset(KeyCode key, KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); }

}  // namespace

KeyBindings::KeyBindings() { ResetToDefaults(); }

// Slot 0 is also the key the game reads, through GameKey, so changing a first default changes what
// Translate returns.
KeyBindings::Keys KeyBindings::Defaults(InputAction action) {
  switch (action) {
    case InputAction::MoveForward: return {KeyCode::W, KeyCode::UpArrow};
    case InputAction::MoveBack: return {KeyCode::S, KeyCode::DownArrow};
    case InputAction::MoveLeft: return {KeyCode::A, KeyCode::LeftArrow};
    case InputAction::MoveRight: return {KeyCode::D, KeyCode::RightArrow};
    case InputAction::Interact: return {KeyCode::E, KeyCode::None};
    case InputAction::PutInInventory: return {KeyCode::F, KeyCode::None};
    case InputAction::Menu: return {KeyCode::Tab, KeyCode::None};
    case InputAction::Close: return {KeyCode::Q, KeyCode::Backspace};
    case InputAction::Jump: return {KeyCode::Space, KeyCode::None};
    case InputAction::Crouch: return {KeyCode::C, KeyCode::None};
    case InputAction::Run: return {KeyCode::LeftShift, KeyCode::RightShift};
  }
  return {KeyCode::None, KeyCode::None};
}

std::string_view KeyBindings::ActionName(InputAction action) {
  switch (action) {
    case InputAction::MoveForward: return "MoveForward";
    case InputAction::MoveBack: return "MoveBack";
    case InputAction::MoveLeft: return "MoveLeft";
    case InputAction::MoveRight: return "MoveRight";
    case InputAction::Interact: return "Interact";
    case InputAction::PutInInventory: return "PutInInventory";
    case InputAction::Menu: return "Menu";
    case InputAction::Close: return "Close";
    case InputAction::Jump: return "Jump";
    case InputAction::Crouch: return "Crouch";
    case InputAction::Run: return "Run";
  }
  return "";
}

std::string KeyBindings::ActionLabel(InputAction action) {
  switch (action) {
    case InputAction::MoveForward: return "Move forward";
    case InputAction::MoveBack: return "Move back";
    case InputAction::MoveLeft: return "Move left";
    case InputAction::MoveRight: return "Move right";
    case InputAction::Interact: return "Interact";
    case InputAction::PutInInventory: return "Put in inventory";
    case InputAction::Menu: return "Menu";
    case InputAction::Close: return "Close";
    case InputAction::Jump: return "Jump";
    case InputAction::Crouch: return "Crouch";
    case InputAction::Run: return "Run";
  }
  return "";
}

std::string_view KeyBindings::KeyName(KeyCode key) {
  if (key >= KeyCode::A && key <= KeyCode::Z) return kLetters[Offset(key, KeyCode::A)];
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
    return kDigits[Offset(key, KeyCode::Alpha0)];
  }
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return kFunctionKeys[Offset(key, KeyCode::F1)];
  for (const KeyNameEntry& entry : kSpecialNames) {
    if (entry.key == key) return entry.name;
  }
  return "";
}

std::optional<KeyCode> KeyBindings::ParseKey(std::string_view name) {
  if (name.empty()) return KeyCode::None;
  // Names must match exactly, so "e" finds nothing. Keys without a name give "" and cannot match,
  // since an empty name has already returned.
  for (int i = 0; i < engine::kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    if (key != KeyCode::None && KeyName(key) == name) return key;
  }
  return std::nullopt;
}

std::optional<InputAction> KeyBindings::ActionOf(KeyCode key) const {
  // Empty slots hold None, so without this test None would seem bound to the first action with a
  // free slot.
  if (key == KeyCode::None) return std::nullopt;
  for (int a = 0; a < kInputActionCount; ++a) {
    for (KeyCode bound : keys_[static_cast<std::size_t>(a)]) {
      if (bound == key) return static_cast<InputAction>(a);
    }
  }
  return std::nullopt;
}

bool KeyBindings::Bind(InputAction action, int slot, KeyCode key,
                       std::optional<InputAction>* conflict) {
  if (slot < 0 || slot >= kSlots) return false;
  Keys& keys = keys_[Index(action)];
  if (key != KeyCode::None) {
    if (const auto holder = ActionOf(key); holder && *holder != action) {
      if (conflict != nullptr) *conflict = holder;
      return false;
    }
    const int other = 1 - slot;
    // With W,Up held, binding Up to slot 0 gives Up,W, so neither key is lost or held twice.
    if (keys[static_cast<std::size_t>(other)] == key) {
      std::swap(keys[0], keys[1]);
      return true;
    }
  }
  keys[static_cast<std::size_t>(slot)] = key;
  return true;
}

void KeyBindings::ResetToDefaults() {
  // Bypasses Bind's conflict test, so Defaults itself must not give one key to two actions.
  for (int a = 0; a < kInputActionCount; ++a) {
    keys_[static_cast<std::size_t>(a)] = Defaults(static_cast<InputAction>(a));
  }
}

void KeyBindings::Clear() { keys_.fill({KeyCode::None, KeyCode::None}); }

// With Interact moved from E to R, R gives E, while E, now bound to nothing, gives None. F5,
// neither bound nor a game key, passes through unchanged.
KeyCode KeyBindings::Translate(KeyCode pressed) const {
  if (const auto action = ActionOf(pressed)) return GameKey(*action);
  for (int a = 0; a < kInputActionCount; ++a) {
    if (GameKey(static_cast<InputAction>(a)) == pressed) return KeyCode::None;
  }
  return pressed;
}

// Empty when neither slot holds a key.
std::string KeyBindings::Prompt(InputAction action) const {
  const Keys& keys = keys_[Index(action)];
  return std::string(KeyName(keys[0] != KeyCode::None ? keys[0] : keys[1]));
}

std::string KeyBindings::Format(InputAction action) const {
  const Keys& keys = keys_[Index(action)];
  return std::string(KeyName(keys[0])) + "," + std::string(KeyName(keys[1]));
}

bool KeyBindings::Parse(InputAction action, std::string_view text) {
  // Without a comma the whole text names the first key and the second is None. Further commas stay
  // in the second name, so "A,B,C" is refused.
  const std::size_t comma = text.find(',');
  const auto first = ParseKey(text.substr(0, comma));
  const auto second = comma == std::string_view::npos ? std::optional(KeyCode::None)
                                                      : ParseKey(text.substr(comma + 1));
  // A repeated key is refused here because Bind would accept it: for "E,E" the second call would
  // swap the slots and leave None,E.
  if (!first || !second || (*first == *second && *first != KeyCode::None)) return false;
  // The first Bind can succeed and the second fail: with the defaults in place, "R,W" for Interact
  // takes R, then meets MoveForward's W. The saved pair undoes that half-made change.
  const Keys previous = keys_[Index(action)];
  keys_[Index(action)] = {KeyCode::None, KeyCode::None};
  if (Bind(action, 0, *first) && Bind(action, 1, *second)) return true;
  keys_[Index(action)] = previous;
  return false;
}

}  // namespace shelter
