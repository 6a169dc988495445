// SceneCatalog: registers every scene of the game with its builder.
//
// The program and the end-to-end tests call RegisterScenes once on a fresh world; each
// builder makes the scene's objects, values and wiring, and holds no game logic.
#pragma once

namespace engine {
class World;
}

namespace shelter {

void RegisterScenes(engine::World& world);

}  // namespace shelter
