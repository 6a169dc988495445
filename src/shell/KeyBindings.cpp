/*
 * Fixed tables give keys their names and actions their names, labels and default keys, and the
 * bindings in keys_ start from those defaults. Bind guards changes to single slots against
 * conflicts, and Parse goes through it to load stored text. Translate reads the bindings
 * backwards, from pressed key to action to that action's first default key. Format and Parse share
 * the key names, so a changed name also changes what stored text can be read.
 */
#include "shell/KeyBindings.h"

#include <iterator>
#include <utility>

namespace shelter {
namespace {

using engine::KeyCode;

struct KeyNameEntry {
  KeyCode key;
  std::string_view name;
};

// A key that is neither here nor in the letter, digit or function ranges has no name, so ParseKey
// cannot find it either.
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

// KeyName indexes this list by distance from KeyCode::A, so it must follow the enum's order
// without gaps. The digit and function key lists work the same way.
constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};

// One row per action, in the enum's order: its name (also the prefs key part), the label a
// player reads, and the default keys.
struct ActionRow {
  InputAction action;
  std::string_view name;
  std::string_view label;
  KeyBindings::Keys defaults;
};

// The first default is more than a starting value: Translate returns it to the game, so changing
// it changes which key game code must read.
constexpr ActionRow kActions[] = {
    {InputAction::MoveForward, "MoveForward", "Move forward", {KeyCode::W, KeyCode::UpArrow}},
    {InputAction::MoveBack, "MoveBack", "Move back", {KeyCode::S, KeyCode::DownArrow}},
    {InputAction::MoveLeft, "MoveLeft", "Move left", {KeyCode::A, KeyCode::LeftArrow}},
    {InputAction::MoveRight, "MoveRight", "Move right", {KeyCode::D, KeyCode::RightArrow}},
    {InputAction::Interact, "Interact", "Interact", {KeyCode::E, KeyCode::None}},
    {InputAction::PutInInventory,
     "PutInInventory",
     "Put in inventory",
     {KeyCode::F, KeyCode::None}},
    {InputAction::Menu, "Menu", "Menu", {KeyCode::Tab, KeyCode::None}},
    {InputAction::Close, "Close", "Close", {KeyCode::Q, KeyCode::Backspace}},
    {InputAction::Jump, "Jump", "Jump", {KeyCode::Space, KeyCode::None}},
    {InputAction::Crouch, "Crouch", "Crouch", {KeyCode::C, KeyCode::None}},
    {InputAction::Run, "Run", "Run", {KeyCode::LeftShift, KeyCode::RightShift}},
};

// Row uses the action's number as an index, so a misplaced row would hand one action another's
// keys. Checking at compile time turns that mistake into a build error.
constexpr bool RowsInEnumOrder() {
  for (int i = 0; i < kInputActionCount; ++i) {
    if (static_cast<int>(kActions[i].action) != i || kActions[i].name.empty()) return false;
  }
  return true;
}
static_assert(std::size(kActions) == kInputActionCount, "one key-binding row per InputAction");
static_assert(RowsInEnumOrder(), "the key-binding rows follow InputAction's order, each named");

// An action outside the enum (a cast from a bad number) reads as unnamed and unbound.
const ActionRow& Row(InputAction action) {
  static constexpr ActionRow kUnknown{
      InputAction::MoveForward, "", "", {KeyCode::None, KeyCode::None}};
  // A negative number wraps to a huge unsigned value, so this one comparison rejects indexes below
  // and above the table.
  const auto index = static_cast<std::size_t>(action);
  return index < std::size(kActions) ? kActions[index] : kUnknown;
}

int Offset(KeyCode key, KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); }

}  // namespace

KeyBindings::KeyBindings() { ResetToDefaults(); }

KeyBindings::Keys KeyBindings::Defaults(InputAction action) { return Row(action).defaults; }

std::string_view KeyBindings::ActionName(InputAction action) { return Row(action).name; }

std::string KeyBindings::ActionLabel(InputAction action) { return std::string(Row(action).label); }

std::string_view KeyBindings::KeyName(KeyCode key) {
  // The range test comes before the subtraction, which keeps the index inside the list. The
  // returned views point at string literals and stay valid for the whole run.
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

// Searches all key codes for one whose KeyName matches exactly, so "Left Shift" is found and "left
// shift" is not. An empty name is a valid empty slot and gives None, while nullopt means the name
// is unknown.
std::optional<KeyCode> KeyBindings::ParseKey(std::string_view name) {
  if (name.empty()) return KeyCode::None;
  for (int i = 0; i < engine::kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    if (key != KeyCode::None && KeyName(key) == name) return key;
  }
  return std::nullopt;
}

std::optional<InputAction> KeyBindings::ActionOf(KeyCode key) const {
  // Empty slots store None, so without this test None would match the first action with a free
  // slot, which is Interact under the defaults.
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
  // A bad slot is refused without touching conflict, which is filled only when another action
  // holds the key.
  if (slot < 0 || slot >= kSlots) return false;
  Keys& keys = keys_[Index(action)];
  if (key != KeyCode::None) {
    if (const auto holder = ActionOf(key); holder && *holder != action) {
      if (conflict != nullptr) *conflict = holder;
      return false;
    }
    const int other = 1 - slot;
    // Swapping keeps the action from holding one key twice. With Close on Q and Backspace, binding
    // Backspace to slot 0 gives Backspace and Q.
    if (keys[static_cast<std::size_t>(other)] == key) {
      std::swap(keys[0], keys[1]);
      return true;
    }
  }
  keys[static_cast<std::size_t>(slot)] = key;
  return true;
}

// Writes the slots directly, without Bind's conflict check, so kActions itself must not list a key
// for two actions.
void KeyBindings::ResetToDefaults() {
  for (int a = 0; a < kInputActionCount; ++a) {
    keys_[static_cast<std::size_t>(a)] = Defaults(static_cast<InputAction>(a));
  }
}

// Without this step, defaults still in place can block a stored set: Parse of "F," for Interact
// fails while PutInInventory holds F.
void KeyBindings::Clear() { keys_.fill({KeyCode::None, KeyCode::None}); }

KeyCode KeyBindings::Translate(KeyCode pressed) const {
  // Bindings are looked up before the game keys are held back. If Interact moves from E to R, R
  // yields E and E yields None; if Jump then takes E, E yields Space.
  if (const auto action = ActionOf(pressed)) return GameKey(*action);
  for (int a = 0; a < kInputActionCount; ++a) {
    if (GameKey(static_cast<InputAction>(a)) == pressed) return KeyCode::None;
  }
  return pressed;
}

std::string KeyBindings::Prompt(InputAction action) const {
  const Keys& keys = keys_[Index(action)];
  return std::string(KeyName(keys[0] != KeyCode::None ? keys[0] : keys[1]));
}

// The comma is written even for an empty slot, so Interact's defaults give "E,". Key names must
// stay free of commas, because Parse splits at the first one.
std::string KeyBindings::Format(InputAction action) const {
  const Keys& keys = keys_[Index(action)];
  return std::string(KeyName(keys[0])) + "," + std::string(KeyName(keys[1]));
}

bool KeyBindings::Parse(InputAction action, std::string_view text) {
  const std::size_t comma = text.find(',');
  const auto first = ParseKey(text.substr(0, comma));
  const auto second = comma == std::string_view::npos ? std::optional(KeyCode::None)
                                                      : ParseKey(text.substr(comma + 1));
  // Text without a comma leaves the second slot empty. A repeated key such as "Q,Q" is refused,
  // but two empty slots are accepted.
  if (!first || !second || (*first == *second && *first != KeyCode::None)) return false;
  const Keys previous = keys_[Index(action)];
  // Starting from empty slots means Bind's swap cannot fire here, so each key lands in the slot
  // the text gives it.
  keys_[Index(action)] = {KeyCode::None, KeyCode::None};
  if (Bind(action, 0, *first) && Bind(action, 1, *second)) return true;
  // The first key may already be placed when the second is refused. With the defaults, "R,W" for
  // Interact places R, fails on W, and returns to E alone.
  keys_[Index(action)] = previous;
  return false;
}

}  // namespace shelter
