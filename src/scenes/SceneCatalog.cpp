#include "scenes/SceneCatalog.h"

#include "engine/core/World.h"

namespace shelter {

void RegisterScenes(engine::World& world) {
  // The game's scenes ("Splash", "MainMenu", "GameplayScene") register here as they are built.
  (void)world;
}

}  // namespace shelter
