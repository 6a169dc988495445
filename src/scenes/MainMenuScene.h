// MainMenuScene: builds "MainMenu" - the privacy consent, the main panel with its daily-reward
// calendar, the pet choice, the eleven level buttons with their locks, rate us, patch notes,
// credits, exit, the loading screen, the outside links and (behind the developer setting
// developer.ad_test_panel) the ad test panel - and wires every button to its operation.
//
// Who calls it: the scene catalogue; the engine runs it when the menu loads (from the splash,
// from the play scene, or at start with --scene MainMenu).
// Depends on: shell (Main_Menu, MainMenu_Manager, LoadingManager, LoadingImage, ButtonOpenURL),
// flow (unlock, OutsideLinks), ads (test), RewardsCalendar, CreditsScreen, PersistentObjects,
// UiBuilder, SceneSounds.
// Never: holds logic: which panel shows when is Main_Menu's and MainMenu_Manager's.
// Paths (for scripts) start at the canvas "Menu": PrivacyPanel/Box/Accept, MainPanel/Play,
// MainPanel/RewardsPanel/Box/Claim, SelectionPanel/Dog, LevelsPanel/Level0 .. Level10 (each
// with Lock), LoadingPanel, CreditsPanel/Back, ... (docs/scenes.md lists them all).
// Design decision: Main_Menu's MainMenu and MainMenu_Manager's Main_Panel are one panel, and so
// are PetScreen and Selection_Panel: the play button leads straight to the pet choice. The
// calendar lies inside the main panel, so it shows only with the menu itself - after consent,
// never over the pet choice, the levels or the loading screen.
#pragma once

#include "scenes/levels/LevelCatalog.h"

namespace engine {
class Scene;
}

namespace shelter {

class MainMenuScene {
 public:
  static constexpr const char* kCanvas = "Menu";
  static constexpr int kLevelButtons = LevelCatalog::kCount;  // one per level

  static void Build(engine::Scene& scene);
};

}  // namespace shelter
