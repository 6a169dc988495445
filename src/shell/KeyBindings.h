// KeyBindings: which keyboard keys play which of the game's inputs, as the player set them.
//
// Owns: up to two keys per action (walking, the kit's inputs), their defaults, the key names
// shown in prompts and stored in the prefs store.
// Depends on: engine's KeyCode only; the windowed front end maps device keys onto KeyCode first.
// Never: lets one key play two actions - Bind refuses a key another action holds, and says which.
// Design decision: the game reads each action under its default key (E interacts, W walks),
// and Translate turns the key the player pressed into that key, so rebinding needs no change
// in any game component. The cost: a default key that was moved to another action is held back
// (pressing the old interact key no longer reaches the game as E).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace shelter {

enum class InputAction {
  MoveForward,  // also the throttle while driving
  MoveBack,     // also the brake
  MoveLeft,     // also steering left
  MoveRight,
  Interact,
  PutInInventory,
  Menu,
  Close,
  Jump,
  Crouch,
  Run,
};
inline constexpr int kInputActionCount = static_cast<int>(InputAction::Run) + 1;

class KeyBindings {
 public:
  static constexpr int kSlots = 2;  // a main and an alternative key
  using Keys = std::array<engine::KeyCode, kSlots>;

  KeyBindings();  // the defaults

  static Keys Defaults(InputAction action);
  // The key the game reads this action under: its first default key.
  static engine::KeyCode GameKey(InputAction action) { return Defaults(action)[0]; }
  static std::string_view ActionName(InputAction action);  // "Interact"; also the prefs key part
  static std::string ActionLabel(InputAction action);      // "Put in inventory", for players
  static std::string_view KeyName(engine::KeyCode key);    // "E", "Left Shift"; "" for None
  static std::optional<engine::KeyCode> ParseKey(std::string_view name);

  const Keys& keys(InputAction action) const { return keys_[Index(action)]; }
  // The action a key plays, if any.
  std::optional<InputAction> ActionOf(engine::KeyCode key) const;

  // Puts `key` in the slot. Refused (false, with the holder in `conflict`) when another action
  // holds it; None clears the slot. Binding a key the action already holds in its other slot
  // swaps the two.
  bool Bind(InputAction action, int slot, engine::KeyCode key,
            std::optional<InputAction>* conflict = nullptr);
  void ResetToDefaults();
  void Clear();  // no key for any action (before loading a stored set)

  // What the game should see for a pressed key: the game key of the action it is bound to; the
  // key itself when it is bound to nothing and is no action's game key; None otherwise.
  engine::KeyCode Translate(engine::KeyCode pressed) const;

  // The prompt text for an action: its main key's name ("E"), else the alternative's.
  std::string Prompt(InputAction action) const;

  // "W,Up": the stored form of an action's keys; Parse refuses unknown names and conflicts.
  std::string Format(InputAction action) const;
  bool Parse(InputAction action, std::string_view text);

  friend bool operator==(const KeyBindings&, const KeyBindings&) = default;

 private:
  static std::size_t Index(InputAction action) { return static_cast<std::size_t>(action); }
  std::array<Keys, kInputActionCount> keys_;
};

}  // namespace shelter
