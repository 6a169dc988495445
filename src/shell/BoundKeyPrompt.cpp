/*
 * Copies the interact key's name into the HUD prompt; read_ forces the first pass even when the
 * stored text is empty.
 */
#include "shell/BoundKeyPrompt.h"

#include "shell/Settings.h"

namespace shelter {

void BoundKeyPrompt::Update() {
  static const std::string kKey = Settings::Key("key.Interact");
  std::string stored = Prefs().GetString(kKey);
  if (!read_ || stored != stored_) {
    read_ = true;
    stored_ = std::move(stored);
    if (hud) hud->promptKey = Settings::Load(Prefs()).keys.Prompt(InputAction::Interact);
  }
}

}  // namespace shelter
