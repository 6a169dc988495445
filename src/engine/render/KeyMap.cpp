/*
 * Maps a scancode to a KeyCode by offset for the letters, the digits 1 to 9 and F1 to F12, and by
 * a switch for the rest. The offsets hold only while KeyCode lists those runs without gaps and in
 * SDL's order.
 */
#include "engine/render/KeyMap.h"

#include <SDL.h>

namespace engine {

KeyCode KeyMap::FromScancode(int scancode) {
  const auto code = static_cast<SDL_Scancode>(scancode);
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    // D is three after A in SDL's codes, so it gives KeyCode::A + 3.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
  }
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
  }
  switch (code) {
    // SDL puts 0 after 9, so it falls outside the run from 1 and needs its own case.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    // The keypad's Enter is Enter too.
    case SDL_SCANCODE_RETURN: return KeyCode::Return;  // NOLINT(bugprone-branch-clone)
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    // Scancode 0, SDL's unknown key, ends here too.
    default: return KeyCode::None;
  }
}

}  // namespace engine
