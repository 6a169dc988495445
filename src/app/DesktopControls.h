// DesktopControls: who the keys, D-pad and stick belong to at each moment of play - the
// walking (or driving) player, the player seated at a screen, or the UI's focus.
//
// Owns: nothing; installs engine/input's FocusInput on a world with the game's answer.
// Depends on: FirstPersonController, CarController, RovaPlayerController (is the player seated),
// UiSystem (a panel over the view), Time (game time stood still: pause, completion).
// Never: reads devices itself.
// Design decision: the same rule as the window's pointer capture: the player walks while game
// time runs, a walker or a car is active and nothing but the look area lies under the view's
// centre; a panel opened over the view, a stopped game or a scene without a player gives the
// keys to the focus. Headless runs install it too, so scripts' key presses navigate alike.
#pragma once

#include "engine/input/FocusInput.h"

namespace engine {
class World;
}

namespace shelter {

engine::FocusInput::Controls ControlsNow(engine::World& world);
void InstallDesktopControls(engine::World& world);

}  // namespace shelter
