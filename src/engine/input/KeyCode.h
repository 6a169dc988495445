// KeyCode: the keyboard keys the game and the desktop front end know. The windowed front end
// maps its device's key codes onto these; headless tests use them directly.
#pragma once

namespace engine {

// Grouped by kind, one group a line.
// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

}  // namespace engine
