// KeyMap: SDL's physical keys (scancodes) as the engine's KeyCode.
//
// Owns: the one table between the two.
// Depends on: SDL2 scancodes, KeyCode.
// Never: applies the player's bindings; the front end translates the KeyCode afterwards.
// Design decision: scancodes, not key symbols, so WASD stays where it is on any keyboard
// layout; the cost is that a prompt names the key of the US layout at that place.
#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

class KeyMap {
 public:
  static KeyCode FromScancode(int scancode);  // KeyCode::None for keys the game does not know
};

}  // namespace engine
