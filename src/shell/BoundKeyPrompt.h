// BoundKeyPrompt: keeps the kit HUD's prompt naming the key the player bound to interact, so
// the hint reads "Press E to pick up", or "Press R to ..." once interact moved to R.
//
// Who calls it: the engine (Awake, Update); the play scene puts it on the kit's HUD.
// Depends on: Settings (the stored bindings), RovaDefaultHUD (its promptKey).
// Never: writes a setting.
// Design decision: the stored interact keys are read each frame (one prefs read, no allocation
// when unchanged) and parsed only when their text changed, so a key rebound in the pause menu
// shows in the prompt as soon as play resumes.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "interaction/RovaDefaultHUD.h"

namespace shelter {

class BoundKeyPrompt : public Component {
 public:
  Ref<RovaDefaultHUD> hud;

  void Awake() override { Update(); }
  void Update() override;

 private:
  std::string stored_;
  bool read_ = false;
};

}  // namespace shelter
