// Input: what game code calls to read touches, keys, the mouse and the control axes, on the
// current world (Input::touchCount(), Input::GetTouch(0), Input::GetAxis("Horizontal")).
//
// Owns: nothing; every call reads the current world's InputSystem (made on first use).
// Depends on: World::current(), InputSystem.
// Never: keeps state of its own, so a test's fresh world starts with fresh input.
// Design decision: static calls in the style of Time, because game code reads input
// everywhere; the state itself lives in the world, the one global the engine allows.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  static InputSystem& system();

  static int touchCount() { return system().touchCount(); }
  static const Touch& GetTouch(int index) { return system().GetTouch(index); }
  static const std::vector<Touch>& touches() { return system().touches(); }
  static bool multiTouchEnabled() { return system().multiTouchEnabled; }
  static void SetMultiTouchEnabled(bool value) { system().multiTouchEnabled = value; }

  static bool GetKey(KeyCode key) { return system().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return system().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return system().GetKeyUp(key); }
  static bool GetMouseButton(int button) { return system().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return system().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return system().GetMouseButtonUp(button); }
  static Vector2 mousePosition() { return system().mousePosition(); }
  static Vector2 mouseScrollDelta() { return system().mouseScrollDelta(); }
  static float GetAxis(std::string_view name) { return system().GetAxis(name); }

  static bool IsPointerOverUI(int fingerId) { return system().IsPointerOverUI(fingerId); }
  static bool uiHasPointer() { return system().uiHasPointer(); }
};

}  // namespace engine
