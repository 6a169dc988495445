// GameplayScene: builds "GameplayScene" - the shelter with everything the game's components
// expect: the interaction kit's core with a start point per level, the director with every field
// wired, the level handler with a root per level, the cage blocks and their places, the bowls,
// the bath's wash station, the hospital's exam table and bandage spot, the yard's ambulance, the
// delivery van with its timeline, the drone cutscene, the tutorial's trails and outlines, the
// HUD and the office computer; then each level's own content, by its row of the LevelCatalog.
//
// Who calls it: the scene catalogue; the engine runs it when the play scene loads (from the menu,
// from itself on next and restart, or at start with --level N).
// Depends on: every game folder's components; LevelCatalog and the level builders; ShelterPlace,
// ShelterProps, GameplayHud, OfficeComputerGui, ZoneEvent, DrivePedal, GameplayOpening;
// PersistentObjects.
// Never: holds game logic: which operation runs when is the components'; this file says only
// which button, zone, dock event, pickup event or timeline mark calls which operation.
// Design decision: the kit's core is built first, so the ambulance's components find the kit's
// objects by name when they are created; everything a level needs that the others must not see
// lives under that level's root ("Levels/Level4", ...), which the level handler shows. The cost
// is that a thing two levels share is built twice.
#pragma once

namespace engine {
class Scene;
}

namespace shelter {

class GameplayScene {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace shelter
