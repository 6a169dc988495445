// Splash: the first scene's behaviour - resets three start-up keys, keeps the screen awake,
// waits two seconds and loads the configured next scene with a bar and a percentage.
//
// Who calls it: the engine only (creation, each frame); it exposes nothing.
// Depends on: ProgressKeys, the device (screen sleep), the engine's scene loading.
// Never: holds the new scene back: activation is allowed from the start, so the next scene
// takes over as soon as it is built. Its routine named LoadScene is its own two-second wait
// and has nothing to do with LoadingManager::LoadScene.
// Design decision: the bar shows the load's progress over 0.9 truncated to a whole number, so
// it jumps once from empty ("0%") to full ("100%") instead of filling; the division is made in
// single precision, where 0.9 / 0.9 is exactly 1.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace shelter {

class Splash : public Component {
 public:
  bool loadScene = false;        // the scene load has been started
  std::string LoadingSceneName;  // the scene to load after the splash
  Ref<Text> loadingText;         // percentage label
  Ref<Slider> sliderBar;         // hidden in the scene until loading starts; range 0..1
  bool loading = false;          // the two-second wait is over

  void Awake() override;
  void Update() override;

 private:
  Routine LoadScene();
  Routine LoadNewScene(std::string sceneName);
};

}  // namespace shelter
