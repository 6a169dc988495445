// RovaEventSystem: the kit's event system object - it makes sure the world's UI dispatch and
// input collection exist before the HUD, the menu and the touch buttons need them.
//
// Who calls it: the engine (Awake), when RovaCore creates it first of the kit's objects.
// Depends on: engine UiSystem and InputSystem (world facilities created on first use).
// Never: dispatches anything itself; the input system hands touches to the UI each frame.
// Design decision: the dispatch itself is a facility of the world, so this object only asks
// for it; it exists so the kit's set-up reads as it always did, one object per part.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class RovaEventSystem : public Component {
 public:
  void Awake() override;
};

}  // namespace shelter
