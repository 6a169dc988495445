// ControlsGuide: the one table of the game's controls - what each input does on the keyboard
// and mouse (as the player bound the keys), on a gamepad and on a touch screen. The settings'
// Help page, `shelter --help` and the README's table all show this table.
//
// Owns: the rows' texts.
// Depends on: KeyBindings (the keyboard column follows the bindings).
// Never: reads devices or settings itself: the caller passes the bindings (defaults for --help).
// Design decision: one list of rows with a text per device, not per-device lists, so a control
// added for one device shows the gap in the others.
#pragma once

#include <string>
#include <vector>

#include "platform/Message.h"
#include "shell/KeyBindings.h"

namespace shelter {

struct ControlsRow {
  std::string what;
  std::string keyboard;  // the English of keyboardSaid (the README, --help)
  std::string gamepad;
  std::string touch;
  platform::Message keyboardSaid;  // the keys as bound, for the player's language
};

class ControlsGuide {
 public:
  static std::vector<ControlsRow> Rows(const KeyBindings& keys);
  // The table as plain text columns, for a terminal (--help).
  static std::string PlainText(const KeyBindings& keys);
  // The table as Markdown, as the README carries it.
  static std::string Markdown(const KeyBindings& keys);
};

}  // namespace shelter
