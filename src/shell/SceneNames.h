// SceneNames: the names the game's scenes are registered and loaded by.
//
// The splash's own target is a scene setting (Splash::LoadingSceneName); the menu and the play
// scene are loaded by these names from the director, the menu and the loading screen.
#pragma once

#include <string_view>

namespace shelter {

struct SceneNames {
  static constexpr std::string_view kSplash = "Splash";
  static constexpr std::string_view kMainMenu = "MainMenu";
  static constexpr std::string_view kGameplay = "GameplayScene";
};

}  // namespace shelter
