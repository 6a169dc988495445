// DeviceHelpText: a help text that names the controls of the device the player holds - the
// on-screen stick and buttons on a touch screen, the bound keys and the mouse on a keyboard,
// the sticks and buttons on a gamepad - and changes as soon as the player switches.
//
// Who calls it: the engine (Awake, Update); the play scene puts it on texts such as the first
// play's welcome.
// Depends on: InputSystem (the device in use), Settings (the player's key bindings), Text.
// Never: writes a setting.
// Design decision: the keyboard text is made from the bound keys each time the device or the
// bindings change, so a key rebound in the pause menu shows here too; before any input (a run
// that has seen no event yet) the touch text shows, as on the phone the game was made for.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
#include "shell/KeyBindings.h"

namespace shelter {

class DeviceHelpText : public Component {
 public:
  Ref<Text> label;
  std::string touch;
  std::string gamepad;
  // The keyboard's text from the bound keys, with its parts for the player's language.
  std::function<platform::Message(const KeyBindings&)> keyboard;

  void Awake() override { Update(); }
  void Update() override;

 private:
  engine::InputSystem::Device shownFor_ = engine::InputSystem::Device::None;
  std::string keysShown_;
  bool written_ = false;
};

}  // namespace shelter
