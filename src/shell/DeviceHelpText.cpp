/*
 * Update rebuilds the message for the last used device on each call, but writes to the label only
 * when the outcome differs from the last one written.
 */
#include "shell/DeviceHelpText.h"

#include "platform/Translations.h"
#include "shell/Settings.h"

namespace shelter {

void DeviceHelpText::Update() {
  if (!label) return;
  using Device = engine::InputSystem::Device;
  const Device device = engine::InputSystem::Of(world()).lastDevice();
  platform::Message message;
  if (device == Device::KeyboardMouse && keyboard) {
    const KeyBindings keys = Settings::Load(Prefs()).keys;
    message = keyboard(keys);
  } else if (device == Device::Gamepad && !gamepad.empty()) {
    message = platform::Message::Text(gamepad);
  } else {
    message = platform::Message::Text(touch);
  }
  const std::string text = platform::Translations::English(message);
  // The English text serves purely as a comparison key. An empty touch text with device None would
  // equal the initial fields, so written_ forces the first write.
  if (written_ && device == shownFor_ && text == keysShown_) return;
  label->Say(message);
  shownFor_ = device;
  keysShown_ = text;
  written_ = true;
}

}  // namespace shelter
