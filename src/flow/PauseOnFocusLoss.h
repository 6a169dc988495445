// PauseOnFocusLoss: the play scene's answer to the window losing focus - the scene hands it its
// pause button, and a focus loss presses that button as a player would, so the director pauses
// and the pause panel shows.
//
// Who calls it: the app, through `instance`, when the windowed front end reports a focus loss
// (and the player's settings ask for it); the engine (Awake registers it).
// Depends on: the pause button the scene hands over (its bound operations are the director's
// Pause_Btn and the pause panel).
// Never: pauses by itself or resumes; never presses a hidden or disabled button, nor one while
// game time already stands still (paused, or a completion panel up).
// Design decision: the scene hands over a reference rather than the app looking the button up
// by its object name, so renaming or moving the button cannot silently stop the pause; the
// cost is one small component the scene must remember to place (the scene test checks it).
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace shelter {

class PauseOnFocusLoss : public Component {
 public:
  static inline Ref<PauseOnFocusLoss> instance;

  Ref<Button> pauseButton;

  void Awake() override;

  // The window lost focus: press the pause button if a player could press it now.
  void FocusLost();
};

}  // namespace shelter
