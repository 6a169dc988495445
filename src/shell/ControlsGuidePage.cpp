/*
 * Writes each row's keyboard text from the stored bindings into the label at the same index,
 * passing over empty labels.
 */
#include "shell/ControlsGuidePage.h"

#include "shell/ControlsGuide.h"
#include "shell/Settings.h"

namespace shelter {

void ControlsGuidePage::OnEnable() {
  const std::vector<ControlsRow> rows = ControlsGuide::Rows(Settings::Load(Prefs()).keys);
  for (std::size_t i = 0; i < rows.size() && i < keyboard.size(); ++i) {
    if (keyboard[i]) keyboard[i]->Say(rows[i].keyboardSaid);
  }
}

}  // namespace shelter
