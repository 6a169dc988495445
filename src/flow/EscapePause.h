// EscapePause: the keyboard's Esc during play - it pauses as the pause button does, and while
// the pause menu is open it resumes as the menu's Resume does.
//
// Who calls it: the engine (Update); the play scene's HUD puts it on its canvas with the two
// buttons.
// Depends on: engine input (Esc as the player pressed it), the two buttons' own click.
// Never: pauses by itself: it clicks a button the player could click, so only what the button
// allows (shown and interactable) happens, and the pointer is freed by the input router.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace shelter {

class EscapePause : public Component {
 public:
  Ref<Button> pauseButton;
  Ref<Button> resumeButton;

  void Update() override;
};

}  // namespace shelter
