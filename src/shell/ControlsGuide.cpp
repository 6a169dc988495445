#include "shell/ControlsGuide.h"

#include <algorithm>

namespace shelter {
namespace {

std::string Keys(const KeyBindings& keys, InputAction action) {
  const KeyBindings::Keys& bound = keys.keys(action);
  std::string text;
  for (engine::KeyCode key : bound) {
    if (key == engine::KeyCode::None) continue;
    if (!text.empty()) text += " or ";
    text += KeyBindings::KeyName(key);
  }
  return text.empty() ? "(no key)" : text;
}

// The four walking keys as a player reads them ("W A S D, or the arrows").
std::string Walking(const KeyBindings& keys) {
  const InputAction ways[] = {InputAction::MoveForward, InputAction::MoveLeft,
                              InputAction::MoveBack, InputAction::MoveRight};
  std::string text;
  for (InputAction way : ways) text += (text.empty() ? "" : " ") + keys.Prompt(way);
  if (keys.keys(InputAction::MoveForward)[1] == engine::KeyCode::UpArrow) text += ", or the arrows";
  return text;
}

}  // namespace

std::vector<ControlsRow> ControlsGuide::Rows(const KeyBindings& keys) {
  const auto key = [&keys](InputAction action) { return Keys(keys, action); };
  return {
      {"Walk (drive the ambulance)", Walking(keys), "left stick (triggers drive)",
       "the stick, lower left"},
      {"Look around", "the mouse (click into the view; Esc frees it)", "right stick",
       "drag on the right half"},
      {"Interact: pick up, put down, open, sit", key(InputAction::Interact), "X",
       "the hand button"},
      {"Put in inventory", key(InputAction::PutInInventory), "Y", "the bag button"},
      {"Inventory and notes", key(InputAction::Menu), "Start", "the bag, top right"},
      {"Close, stand up", key(InputAction::Close), "B", "the close button"},
      {"Jump", key(InputAction::Jump), "A", "-"},
      {"Crouch", key(InputAction::Crouch), "left shoulder", "-"},
      {"Run", key(InputAction::Run), "press the left stick", "-"},
      {"Menus and screens", "arrows or Tab, Enter chooses, Esc back", "D-pad, A chooses, B back",
       "tap"},
      {"Pause", "the pause button, top right", "the pause button", "the pause button"},
      {"Full screen, screenshot", "F11, F12", "-", "-"},
  };
}

std::string ControlsGuide::PlainText(const KeyBindings& keys) {
  const std::vector<ControlsRow> rows = Rows(keys);
  std::size_t what = 0;
  for (const ControlsRow& row : rows) what = std::max(what, row.what.size());
  std::string text;
  for (const ControlsRow& row : rows) {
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
