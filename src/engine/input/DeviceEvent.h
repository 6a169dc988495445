// DeviceEvent: one thing a person did with a device, decoded from the device's own form: a key,
// the mouse, a finger, a gamepad button, the window losing focus.
//
// Owns: plain values.
// Depends on: KeyCode, Math.
// Never: says what the game makes of it; InputRouter applies bindings, capture and driving.
// Design decision: one small struct that both the window's SDL events and the script driver's
// commands become, so a scripted run and a person reach the game by the same road.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct DeviceEvent {
  enum class Kind {
    Key,          // key (as pressed, before bindings), down
    MouseMotion,  // position (the pointer's new place), motion (pixels moved, y down)
    MouseButton,  // button (0 left, 1 right, 2 middle), down, position
    Wheel,        // motion (steps)
    FingerDown,   // finger, position
    FingerMove,
    FingerUp,
    PadButton,  // button (the pad's), key (the game key it plays), down
    FocusLost,
  };

  Kind kind = Kind::Key;
  KeyCode key = KeyCode::None;
  int button = 0;
  bool down = false;
  std::int64_t finger = 0;
  Vector2 position{0.0f};  // screen pixels, y up
  Vector2 motion{0.0f};
};

}  // namespace engine
