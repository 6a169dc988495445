// ControlsGuidePage: the settings' Help page - the controls table (ControlsGuide) as labels,
// the keyboard column written again from the stored bindings each time the page opens.
//
// Who calls it: the engine (OnEnable); SettingsScreen builds the page and fills the labels.
// Depends on: ControlsGuide, Settings (the stored bindings), Text.
// Never: changes a setting.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace shelter {

class ControlsGuidePage : public Component {
 public:
  std::vector<Ref<Text>> keyboard;  // one per ControlsGuide row, in order

  void OnEnable() override;
};

}  // namespace shelter
