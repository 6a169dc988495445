// RovaKitPrefabs: the kit's own templates - the event system, HUD, interaction manager, player,
// input manager, save-and-load manager and menu that RovaCore creates by default.
//
// Who calls it: RovaCore (its default templates); scenes and tests that want one part alone.
// Depends on: every kit component, engine physics (the player's capsule), engine UI (the HUD
// and the menu canvases), the generated sounds in Resources.
// Never: places anything in the world: the templates build at the origin, and RovaCore puts
// the player at its start point.
// Design decision: the templates are named exactly as the game looks them up
// ("RovaPlayerController", "RovaDefaultHUD", "RovaSaveLoadManager", "RovaInputManager"), and
// the HUD's reticle and labels never take a tap, so the look area under them keeps working.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class RovaKitPrefabs {
 public:
  static Prefab EventSystem();
  static Prefab Hud();
  static Prefab InteractionManager();
  static Prefab Player();
  static Prefab InputManager();
  static Prefab SaveLoadManager();
  static Prefab Menu();
};

}  // namespace shelter
