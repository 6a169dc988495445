// SplashScene: builds "Splash", the first scene - the game's name over a paw, the loading bar
// with its percentage (hidden until the two-second wait is over) and the Splash behaviour that
// loads "MainMenu"; and the persistent objects of the whole run (PersistentObjects).
//
// Who calls it: the scene catalogue (RegisterScenes); the engine runs it when the scene loads.
// Depends on: shell (Splash, SceneNames), PersistentObjects, UiBuilder.
// Never: holds logic; what happens when is Splash's.
// Paths (for scripts): SplashCanvas/LoadingBar (Splash.sliderBar), SplashCanvas/LoadingBar/
// Percent (Splash.loadingText), SplashCanvas/Title, Splash (the behaviour), and the persistent
// roots AdsManager, AnalyticsManager, Music.
// Design decision: the percentage label is a child of the bar, so it appears with it; before
// that the splash shows only the name, the paw and the line under it.
#pragma once

namespace engine {
class Scene;
}

namespace shelter {

class SplashScene {
 public:
  static constexpr const char* kCanvas = "SplashCanvas";

  static void Build(engine::Scene& scene);
};

}  // namespace shelter
