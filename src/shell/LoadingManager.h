// LoadingManager: every scene change after the splash - the loading panel, a bar that fills at
// 0.1 per second of game time, and the hand-over to the new scene once both the background
// load and the bar are done.
//
// Who calls it: the director (next, restart, main menu, end of tutorial) and the main menu's
// level buttons, through `instance`.
// Depends on: the engine's scene loading (held-back activation), AdsManager (the standard
// banner makes way for a medium rectangle while loading), NumberText (the "Pro :" line).
// Never: shortens the wait: the new scene takes over only when the load reports 0.9 and the
// bar reads exactly 1, so a change lasts at least 10 s of game time however fast the load is.
// Design decision: the bar is the pacing clock, on game time, and LoadScene sets the time
// scale to 1 first and holds it there until the new scene takes over, so a paused or completed
// level still moves on, also when a completion still on its way (a bandage's two seconds)
// comes due during the load. The cost: a bar whose maximum is not 1 never lets the scene take
// over - the scene must keep the slider at 0..1.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Slider.h"

namespace shelter {

class LoadingManager : public Component {
 public:
  static inline Ref<LoadingManager> instance;

  std::string SceneName;         // the scene asked for by the last LoadScene
  Ref<GameObject> LoadingPanel;  // hidden until LoadScene
  Ref<Slider> sliderBar;         // 0..1, empty until LoadScene

  void Awake() override;

  void LoadScene(const std::string& sceneName);

 private:
  Routine LoadNewScene(std::string sceneName);
};

}  // namespace shelter
