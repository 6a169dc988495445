// KeyPressesButton: a key that does what a button does - pressing `key` (as the game reads it,
// after the player's bindings; a pad button that plays it too) clicks `button`, the way Esc
// clicks the pause button. The ambulance's "Get out" takes the close key (Q, the pad's B).
//
// Who calls it: the engine (Update); the play scene's HUD puts it beside the button.
// Depends on: engine input (the key as the game reads it), the button's own click.
// Never: acts by itself: it clicks a button the player could click, so only what the button
// allows (shown and interactable) happens.
#pragma once

#include "engine/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"

namespace shelter {

class KeyPressesButton : public Component {
 public:
  Ref<Button> button;
  engine::KeyCode key = engine::KeyCode::None;

  void Update() override;
};

}  // namespace shelter
