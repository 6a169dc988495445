// InputSystem: touches, keys, mouse and the on-screen controls' axes of a world, as of this
// frame; and the hand-over of pointers to the UI.
//
// Owns: the raw events queued since the last frame (fed by the windowed front end, or by tests
// through the same calls), the touches of this frame with their phases and finger ids, key and
// mouse-button states with their went-down / went-up frames, the axes.
// Depends on: World (CollectInput runs first in each frame), UiSystem (every reported touch is
// handed to it as a pointer, so taps reach buttons and drags reach scroll views and the
// on-screen controls). ui never depends on input.
// Never: talks to a device, and never reports a touch that multi-touch filtering dropped.
// Frame rules: events queued between two frames are applied, in order, when the next frame
// collects input. A key, button or touch that goes down and up between the same two frames is
// seen down for one frame and released the frame after, so no press is lost.
// multiTouchEnabled off: only the first finger down is reported (and given to the UI); fingers
// that touch while it is down are ignored until they lift, even if the first one lifts before.
// Touches already down when it is switched off, other than the first, are reported once as
// Cancelled.
// The mouse: with mouseActsAsTouch (the default) the left button held down is one more touch.
// Axes: "Horizontal" / "Vertical" = on-screen joystick plus WASD / arrow keys, clamped to
// -1..1; "Look X" / "Look Y" = this frame's drag on the look area (and the gamepad's stick);
// "Mouse X" / "Mouse Y" = this frame's captured mouse motion (MouseDelta) in pixels times 0.1
// times mouseLookScale. A free pointer moving (MouseMove) never turns the view. Look axes are
// amounts of this frame, never rates: the view turns by them, not by them times frame time.
// Deltas added between frames (AddAxisDelta from a device pump) count in the next frame.
// Design decision: "the UI has the pointer" is answered here (uiHasPointer), from the UI's own
// record of which pointers went down on a widget, so the first-person controller asks one
// place and ignores drags that belong to a panel or the office computer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem : public WorldSystem {
 public:
  // The device id the mouse uses when it acts as a touch.
  static constexpr std::int64_t kMouseDevice = -1;
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

  explicit InputSystem(World& world) : world_(&world) {}
  static InputSystem& Of(World& world) { return world.GetOrAddSystem<InputSystem>(world); }

  // --- Raw events (front end, tests); applied at the next CollectInput ----------------------
  // `device` identifies a finger for as long as it is down (any number the device gives).
  void TouchDown(std::int64_t device, Vector2 position);
  void TouchMove(std::int64_t device, Vector2 position);
  void TouchUp(std::int64_t device, Vector2 position);
  void TouchCancel(std::int64_t device);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // A key as pressed on the device, before the player's bindings turn it into the key the game
  // reads (which the front end then sends with KeyDown, if any). Only lastPressedKey sees it.
  void KeyPressed(KeyCode key);
  void MouseMove(Vector2 position);
  // Motion of the captured (hidden, relative) mouse, in pixels with y up: what looking reads.
  void MouseDelta(Vector2 pixels);
  void MouseButtonDown(int button);
  void MouseButtonUp(int button);
  void MouseWheel(Vector2 steps);
  // The gamepad was used: the front end sends this after each of its buttons (which arrive as
  // keys) and while its sticks move, so prompts can name the pad's buttons.
  void GamepadUsed();
  // Everything held is released (the window lost focus): keys and buttons go up, touches are
  // cancelled.
  void ReleaseAll();

  bool multiTouchEnabled = true;
  bool mouseActsAsTouch = true;
  // The player's touch look sensitivity, with a negative side for an inverted axis; the look
  // area multiplies its drag by it. The front end sets it from the settings.
  Vector2 touchLookScale{1.0f, 1.0f};
  // The same for the captured mouse ("Mouse X" / "Mouse Y").
  Vector2 mouseLookScale{1.0f, 1.0f};

  // --- This frame ------------------------------------------------------------------------
  const std::vector<Touch>& touches() const { return reported_; }
  int touchCount() const { return static_cast<int>(reported_.size()); }
  const Touch& GetTouch(int index) const;  // IndexOutOfRange when there is no such touch

  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  // This frame's press of `key` has been acted on (a focused screen took Esc as "back"): from
  // now on this frame GetKeyDown reads false, so nothing acts on the same press twice.
  void ConsumeKeyDown(KeyCode key);
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseScrollDelta() const { return frameWheel_; }
  // The last key that went down this frame as the device pressed it (a settings screen
  // capturing a key to bind); None when no key went down. Without KeyPressed events (tests,
  // scripts) it is the last KeyDown.
  KeyCode lastPressedKey() const {
    return framePressed_ != KeyCode::None ? framePressed_ : frameKeyDown_;
  }
  // The last thing the player used was a touch screen (a real finger, not the mouse acting as
  // one) rather than a key: prompts then name the on-screen button instead of a key.
  bool lastInputWasTouch() const { return touchInUse_; }
  // What the player used last: a touch screen, the keyboard or mouse, or a gamepad (None before
  // any of them). Anything but a touch puts the on-screen stick and buttons out of the way.
  enum class Device { None, Touch, KeyboardMouse, Gamepad };
  Device lastDevice() const { return lastDevice_; }
  bool desktopInputInUse() const {
    return lastDevice_ == Device::KeyboardMouse || lastDevice_ == Device::Gamepad;
  }
  // Before any input, the device the machine offers: a window on a machine with no touch screen
  // starts as the keyboard and mouse, so the first screen names keys, not the stick. Changes
  // nothing once something was used.
  void AssumeDevice(Device device) {
    if (lastDevice_ == Device::None) lastDevice_ = device;
  }

  float GetAxis(std::string_view name) const;
  // Held value of a control's axis (the joystick), until set again.
  void SetAxis(std::string_view name, float value);
  // Adds to an axis for one frame only (the look area); cleared when the next frame starts.
  // Called while a frame collects its input, it counts in that frame; called between frames
  // (a device pump), it counts in the next one, so nothing added is wiped unread.
  void AddAxisDelta(std::string_view name, float delta);

  // The UI has this finger: it went down on a widget and has not lifted.
  bool IsPointerOverUI(int fingerId) const;
  // The UI has some reported touch, or the mouse is over a widget.
  bool uiHasPointer() const;

  void CollectInput() override;

 private:
  enum class EventKind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp,
    KeyPressed,
    MouseMove,
    MouseDelta,
    MouseDown,
    MouseUp,
    Wheel,
    ReleaseAll,
    GamepadUsed,
  };
  struct Event {
    EventKind kind;
    std::int64_t id = 0;  // device, key or mouse button
    Vector2 value{0.0f};  // position or wheel steps
  };
  struct Tracked {
    std::int64_t device = 0;
    Touch touch;
    bool suppressed = false;  // dropped by the multi-touch rule; never reported again
    bool reported = false;    // was in last frame's (or this frame's) reported list
    bool cancelling = false;  // reported as Cancelled this frame, then suppressed
  };
  struct Button {
    bool held = false;
    long long downFrame = -1;
    long long upFrame = -1;
  };

  void BeginFrame();
  // Applies one event; false when it must wait for the next frame.
  bool Apply(const Event& event);
  bool ApplyTouchDown(std::int64_t device, Vector2 position);
  bool ApplyTouchMove(std::int64_t device, Vector2 position);
  bool ApplyTouchEnd(std::int64_t device, Vector2 position, TouchPhase phase);
  bool ApplyButton(Button& button, bool down);
  void ApplyMultiTouchRule();
  void DispatchToUi();
  Tracked* FindActive(std::int64_t device);
  int FreeFingerId() const;
  float KeyAxis(KeyCode positive, KeyCode alternatePositive, KeyCode negative,
                KeyCode alternateNegative) const;
  void RecordUiFingers(bool beforeDispatch);

  World* world_;
  std::vector<Event> queue_;
  std::vector<Tracked> tracked_;
  std::vector<Touch> reported_;
  bool hasPrimary_ = false;
  std::int64_t primary_ = 0;    // the one reported device while multi-touch is off
  std::vector<int> uiFingers_;  // reported fingers the UI had this frame
  std::array<Button, kKeyCodeCount> keys_{};
  std::array<Button, kMouseButtons> mouseButtons_{};
  Vector2 mousePosition_{0.0f};
  Vector2 frameMouseDelta_{0.0f};
  Vector2 frameWheel_{0.0f};
  KeyCode framePressed_ = KeyCode::None;
  KeyCode frameKeyDown_ = KeyCode::None;
  bool touchInUse_ = false;
  Device lastDevice_ = Device::None;
  bool mouseSeen_ = false;
  std::map<std::string, float, std::less<>> heldAxes_;
  std::map<std::string, float, std::less<>> frameAxes_;
  std::map<std::string, float, std::less<>> nextFrameAxes_;
  bool collecting_ = false;
  long long frame_ = 0;
};

}  // namespace engine
