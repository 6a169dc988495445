// TouchControlsVisibility: the on-screen stick, look area and touch buttons step aside while
// the player uses a keyboard, mouse or gamepad, and come back at the next touch.
//
// Owns: whether the controls under its object are shown now.
// Depends on: InputSystem (desktopInputInUse), Graphic (the pictures and labels it switches).
// Never: changes whether an object is active: game code shows and hides the same objects (the
// interact button follows the reticle, driving hides the walking controls), and it keeps
// doing so; only the pictures' and labels' own enabled switches are this component's.
// Design decision: a hidden control is a control whose graphics are off, so it is neither
// drawn nor hit, and a finger's first touch reaches the look area's place again at once; the
// cost is that a graphic added under the object later takes the state at the next switch.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class TouchControlsVisibility : public Component {
 public:
  void Update() override;
  bool shown() const { return shown_; }

 private:
  void Apply(bool shown);
  bool shown_ = true;
};

}  // namespace engine
