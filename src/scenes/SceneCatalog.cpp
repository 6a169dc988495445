/*
 * Pairs each scene name with its static Build function; the splash passes on one of these same
 * names as the scene to load next, so both must take it from SceneNames.
 */
#include "scenes/SceneCatalog.h"

#include <string>

#include "engine/core/World.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SplashScene.h"
#include "shell/SceneNames.h"

namespace shelter {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(std::string(SceneNames::kSplash), &SplashScene::Build);
  world.RegisterScene(std::string(SceneNames::kMainMenu), &MainMenuScene::Build);
  world.RegisterScene(std::string(SceneNames::kGameplay), &GameplayScene::Build);
}

}  // namespace shelter
