// Guidance: the play scene's goal marker (a beam with a beacon over the current goal) and the
// hint line under the objective panel, driven by a GoalGuide.
//
// Who calls it: GameplayScene, once the HUD, the outlines and the ambulance exist.
// Depends on: ShelterProps (drawn shapes), UiBuilder, GoalGuide.
// Never: decides anything; the guide does.
// Paths (for scripts): the hint is Hud/Play/Screen/Hint/Label, the marker GoalMarker.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class GoalGuide;
class InteractionOutline_Handler;

class Guidance {
 public:
  static GoalGuide& Build(Transform& playScreen, InteractionOutline_Handler& outlines);
};

}  // namespace shelter
