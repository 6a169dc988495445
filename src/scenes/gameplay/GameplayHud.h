// GameplayHud: the play scene's screen - the objective panel, the cash and diamond labels, the
// walking controls (joystick, look area, interaction, inventory and put-in-inventory buttons),
// the pause button, the ambulance's driving controls, the fade, the first-play, end-of-tutorial
// and pet-in-cage information screens, the pause menu made of the director's menu panels, the
// completion panel and the loading screen - wired to the director's operations.
//
// Who calls it: GameplayScene, once the director exists.
// Depends on: UiBuilder, the director (GameManager), Complete, LoadingManager, the kit's touch
// buttons, engine input (Joystick, LookArea).
// Never: decides when a panel shows; the bound operations do.
// Paths (for scripts) start at the canvas "Hud": Play/Screen/Objective/Label,
// Play/Screen/Pause_Btn, Play/Controls/Interact, FirstPlay/Box/OK, CompletePanel/Box/Next, ...
// (docs/scenes.md lists them all).
// Design decision: the walking controls and the play screen are two groups, so the computer and
// the ambulance hide the controls they replace and keep the objective in view; the cost is two
// fields for what a player sees as one HUD.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace shelter {

class GameManager;
class Complete;

struct HudParts {
  Ref<GameObject> play;           // gamePlayObject
  Ref<GameObject> screen;         // mainGameplayScreen
  Ref<GameObject> controls;       // mobileControls, the walking controls
  Ref<GameObject> objective;      // the panel whose first child is the objective label
  Ref<GameObject> driving;        // the ambulance's controls
  Ref<GameObject> exitAmbulance;  // the button that gets out away from a zone
  Ref<GameObject> fade;
  Ref<GameObject> completePanel;
  Ref<Transform> drivePedals;  // where the pedals go once the ambulance exists
};

class GameplayHud {
 public:
  static constexpr const char* kCanvas = "Hud";

  static HudParts Build(GameManager& director, Complete& complete);
};

}  // namespace shelter
