// RovaSaveLoadManager: the kit's scene-change handling - when a scene with a start location
// starts, it puts the player there.
//
// Who calls it: the engine (Start); RovaCore creates it with each play scene.
// Depends on: LevelHandler (the start location of the stored level), RovaCore (the player),
// ProgressKeys (the stored level).
// Never: writes a save file: everything the game remembers lives in the prefs store, and the
// kit's own state (held object, inventory) lasts one scene.
// Design decision: the placing waits one frame after its Start, so it comes after every
// component of the new scene has started (LevelHandler registers itself in its Start); a
// scene has a start location when it holds a LevelHandler.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class RovaSaveLoadManager : public Component {
 public:
  bool placePlayerOnSceneStart = true;

  void Start() override;

  // Puts the kit's player at LevelHandler.instance.StartPosition[L] (L the stored level);
  // nothing when the scene has no LevelHandler.
  void PlacePlayerAtStartLocation();

 private:
  Routine PlaceWhenSceneStarted();
};

}  // namespace shelter
