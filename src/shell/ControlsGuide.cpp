/*
 * Builds the controls table from the given bindings and prints it in two text forms. Rows is the
 * single source: PlainText and Markdown both walk its result and use the English keyboard text,
 * while keyboardSaid keeps the message for translation. The helpers Keys and Walking turn bound
 * keys into messages, and the two forms of Row pack these or a fixed text into a row.
 */
#include "shell/ControlsGuide.h"

#include <algorithm>
#include <utility>

#include "platform/Translations.h"

namespace shelter {
namespace {

using platform::Message;

// An action's keys as a player reads them ("Q or Backspace"), each key's name translated.
Message Keys(const KeyBindings& keys, InputAction action) {
  // Empty slots are dropped first, so an action bound only in its second slot reads as one key,
  // with no stray "or".
  std::vector<std::string> names;
  for (engine::KeyCode key : keys.keys(action)) {
    if (key != engine::KeyCode::None) names.emplace_back(KeyBindings::KeyName(key));
  }
  if (names.empty()) return Message::Text("(no key)");
  if (names.size() == 1) return Message::Text("{key}", {Message::Own("key", names[0])});
  return Message::Text("{key} or {other}",
                       {Message::Own("key", names[0]), Message::Own("other", names[1])});
}

// The four walking keys as a player reads them ("W A S D, or the arrows").
Message Walking(const KeyBindings& keys) {
  const InputAction ways[] = {InputAction::MoveForward, InputAction::MoveLeft,
                              InputAction::MoveBack, InputAction::MoveRight};
  std::string text;
  // The separator is left out before the first key, giving "W A S D" with no leading space.
  for (InputAction way : ways) text += (text.empty() ? "" : " ") + keys.Prompt(way);
  const bool arrows = keys.keys(InputAction::MoveForward)[1] == engine::KeyCode::UpArrow;
  return Message::Text(arrows ? "{keys}, or the arrows" : "{keys}", {Message::Part("keys", text)});
}

// A row whose keyboard column is a text of parts.
ControlsRow Row(std::string what, Message keyboard, std::string gamepad, std::string touch) {
  // Braced initialisers run left to right, so the English text is taken from keyboard before the
  // last one moves it away.
  ControlsRow row{std::move(what), platform::Translations::English(keyboard), std::move(gamepad),
                  std::move(touch), std::move(keyboard)};
  return row;
}
ControlsRow Row(std::string what, std::string keyboard, std::string gamepad, std::string touch) {
  return Row(std::move(what), Message::Text(std::move(keyboard)), std::move(gamepad),
             std::move(touch));
}

}  // namespace

// The order of the rows matters: ControlsGuidePage fills its labels by index, so those labels must
// be built in the same order.
std::vector<ControlsRow> ControlsGuide::Rows(const KeyBindings& keys) {
  const auto key = [&keys](InputAction action) { return Keys(keys, action); };
  return {
      Row("Walk (drive the ambulance)", Walking(keys), "left stick (triggers drive)",
          "the stick, lower left"),
      Row("Look around", "the mouse (click into the view; Esc frees it)", "right stick",
          "drag on the right half"),
      Row("Interact: pick up, put down, open, sit", key(InputAction::Interact), "X",
          "the hand button"),
      Row("Put in inventory", key(InputAction::PutInInventory), "Y", "the bag button"),
      Row("Inventory and notes", key(InputAction::Menu), "Start", "the bag, top right"),
      Row("Close, stand up", key(InputAction::Close), "B", "the close button"),
      Row("Jump", key(InputAction::Jump), "A", "-"),
      Row("Crouch", key(InputAction::Crouch), "left shoulder", "-"),
      Row("Run", key(InputAction::Run), "press the left stick", "-"),
      Row("Menus and screens", "arrows or Tab, Enter chooses, Esc back", "D-pad, A chooses, B back",
          "tap"),
      Row("Pause", "the pause button, top right", "the pause button", "the pause button"),
      Row("Full screen, screenshot", "F11, F12", "-", "-"),
  };
}

std::string ControlsGuide::PlainText(const KeyBindings& keys) {
  const std::vector<ControlsRow> rows = Rows(keys);
  std::size_t what = 0;
  for (const ControlsRow& row : rows) what = std::max(what, row.what.size());
  std::string text;
  for (const ControlsRow& row : rows) {
    // The longest name, "Interact: pick up, put down, open, sit", has 38 characters, so both lines
    // start their text after 42: 2 + 38 + 2 on the first, 38 + 4 spaces on the second.
    text += "  " + row.what + std::string(what - row.what.size() + 2, ' ') +
            "keyboard: " + row.keyboard + "\n" + std::string(what + 4, ' ') +
            "gamepad: " + row.gamepad + "; " + "touch: " + row.touch + "\n";
  }
  return text;
}

std::string ControlsGuide::Markdown(const KeyBindings& keys) {
  std::string text = "| | keyboard and mouse | gamepad | touch screen |\n|---|---|---|---|\n";
  for (const ControlsRow& row : Rows(keys)) {
    text +=
        "| " + row.what + " | " + row.keyboard + " | " + row.gamepad + " | " + row.touch + " |\n";
  }
  return text;
}

}  // namespace shelter
