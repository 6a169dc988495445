#include "shell/DeviceHelpText.h"

#include "shell/Settings.h"

namespace shelter {

void DeviceHelpText::Update() {
  if (!label) return;
  using Device = engine::InputSystem::Device;
  const Device device = engine::InputSystem::Of(world()).lastDevice();
  std::string text;
  if (device == Device::KeyboardMouse && keyboard) {
    const KeyBindings keys = Settings::Load(Prefs()).keys;
    text = keyboard(keys);
  } else if (device == Device::Gamepad && !gamepad.empty()) {
    text = gamepad;
  } else {
    text = touch;
  }
  if (written_ && device == shownFor_ && text == keysShown_) return;
  label->text = text;
  shownFor_ = device;
  keysShown_ = text;
  written_ = true;
}

}  // namespace shelter
