/*
 * Turns SDL's event queue into DeviceEvents for the world's InputRouter, and DeviceEvents back
 * into SDL events. Pump drains the queue through Handle, then polls the pad's sticks and triggers,
 * which are read as levels rather than events, and settles the router last. Post runs the other
 * way: it undoes the coordinate conversions that Handle will apply and marks the event, so that a
 * later Pump can tell it from the devices' own. The open controller, its last stick position and
 * the pointer grab are kept from call to call.
 */
#include "engine/render/InputPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/KeyMap.h"

namespace engine {
namespace {

// Gamepad look: axis units per second at full stick deflection.
constexpr float kStickLookRate = 12.0f;
// Values past the dead zone are not rescaled, so a stick's reading jumps from 0 straight to about
// 0.18.
constexpr float kStickDeadZone = 0.18f;
// The window id posted events carry; SDL numbers real windows from 1 upwards.
constexpr Uint32 kPostedWindowId = 0x5C12A7u;

// An axis runs from -32768 to 32767, so full deflection one way gives slightly less than -1 and
// needs the clamp. A reading of 3000 is about 0.09 and counts as 0; 16384 gives about 0.5.
float Stick(_SDL_GameController* controller, SDL_GameControllerAxis axis) {
  const float value = SDL_GameControllerGetAxis(controller, axis) / 32767.0f;
  return std::abs(value) < kStickDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

// The gamepad plays the kit's inputs under their game keys (they are not rebindable).
KeyCode ControllerKey(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::Space;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::E;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::F;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::Q;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::Tab;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::C;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::LeftShift;
    // The D-pad is the arrows: the focus in menus and screens (engine/input's FocusInput).
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
    // Handle drops a button that comes back as None, so it neither reaches the router nor marks
    // the gamepad as used.
    default: return KeyCode::None;
  }
}

int MouseButtonIndex(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Side buttons have no index; Handle drops the event on a negative one.
    default: return -1;
  }
}

std::uint8_t SdlMouseButton(int index) {
  switch (index) {
    case 1: return SDL_BUTTON_RIGHT;
    case 2: return SDL_BUTTON_MIDDLE;
    default: return SDL_BUTTON_LEFT;
  }
}

// Inverts KeyMap by trying each scancode, so the two directions cannot drift apart. Where two
// scancodes give one key, the lower wins: Return yields the main Enter, not the keypad's. None
// yields SDL_SCANCODE_UNKNOWN, which is code 0 and the first one tried.
SDL_Scancode ScancodeOf(KeyCode key) {
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    if (KeyMap::FromScancode(code) == key) return static_cast<SDL_Scancode>(code);
  }
  return SDL_SCANCODE_UNKNOWN;
}

// The window id of an event that has one (0 for the others).
Uint32 WindowIdOf(const SDL_Event& event) {
  // A new kind of event in Post needs its case here as well, or a driven run would read its id as
  // 0 and leave it out.
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return event.tfinger.windowID;
    default: return 0;
  }
}

}  // namespace

InputPump::InputPump(SDL_Window* window, World& world) : window_(window), world_(world) {
  // Remembered so that the destructor quits the subsystem only if this start succeeded; SDL counts
  // the starts and stops of each subsystem.
  controllerStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // No touch screen on this machine: the player holds a keyboard and mouse from the start.
  if (SDL_GetNumTouchDevices() == 0) {
    InputSystem::Of(world_).AssumeDevice(InputSystem::Device::KeyboardMouse);
  }
  InputRouter::Of(world_).onCaptureChanged = [this](bool captured) {
    // grabPointer is read when the capture changes, so switching it in between takes effect at the
    // next change.
    const bool grab = captured && grabPointer;
    if (grab == grabbed_) return;
    grabbed_ = grab;
    SDL_SetRelativeMouseMode(grab ? SDL_TRUE : SDL_FALSE);
  };
}

// The world must outlive the pump. The callback goes first because it holds this pump's address,
// and the controller is closed while its subsystem is still running.
InputPump::~InputPump() {
  InputRouter::Of(world_).onCaptureChanged = nullptr;
  if (grabbed_) SDL_SetRelativeMouseMode(SDL_FALSE);
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (controllerStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Points and pixels differ on high-density displays. With 800 x 600 points over 1600 x 1200
// pixels, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vector2 InputPump::ToScreen(float x, float y) const {
  int pointsW = 1;
  int pointsH = 1;
  int pixelsW = 1;
  int pixelsH = 1;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
  const float sx = static_cast<float>(pixelsW) / static_cast<float>(std::max(pointsW, 1));
  const float sy = static_cast<float>(pixelsH) / static_cast<float>(std::max(pointsH, 1));
  return {x * sx, static_cast<float>(pixelsH) - y * sy};
}

// The y flip comes before the scaling here, the reverse of ToScreen: (200, 1100) becomes (100,
// (1200 - 1100) * 0.5) = (100, 50).
Vector2 InputPump::ToWindow(Vector2 pixels) const {
  int pointsW = 1;
  int pointsH = 1;
  int pixelsW = 1;
  int pixelsH = 1;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
  const float sx = static_cast<float>(std::max(pointsW, 1)) / static_cast<float>(pixelsW);
  const float sy = static_cast<float>(std::max(pointsH, 1)) / static_cast<float>(pixelsH);
  return {pixels.x * sx, (static_cast<float>(pixelsH) - pixels.y) * sy};
}

InputPump::Requests InputPump::Pump(const RenderSettings& settings, double realDeltaTime,
                                    Source source) {
  Requests requests;
  InputRouter& router = InputRouter::Of(world_);
  // Passed on before any event is read, so a changed sensitivity already holds for this call's
  // motion.
  router.SetLookSettings({settings.mouseSensitivity, settings.touchSensitivity,
                          settings.gamepadSensitivity, settings.invertX, settings.invertY});
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // With Devices, posted events are handled too; the mark only matters for PostedOnly.
    if (source == Source::Devices || WindowIdOf(event) == kPostedWindowId) {
      Handle(event, requests);
      continue;
    }
    // A driven run: the watcher can only stop it.
    const bool escape = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
    const bool closing =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
    if (event.type == SDL_QUIT || escape || closing) requests.quit = true;
  }
  // The sticks are read straight from the controller and carry no mark, so a driven run has to
  // leave them out here.
  if (source == Source::Devices) PollController(realDeltaTime);
  // Comes last, once the queued events and the pad's pedals and steering are in.
  router.Settle();
  return requests;
}

// Cases that break pass their DeviceEvent to the router at the end; cases that return keep the
// event from it.
void InputPump::Handle(const SDL_Event& event, Requests& requests) {
  InputRouter& router = InputRouter::Of(world_);
  DeviceEvent out;
  switch (event.type) {
    case SDL_QUIT: requests.quit = true; return;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      requests.focusLost = true;
      out.kind = DeviceEvent::Kind::FocusLost;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      // Key repeat while a key is held would otherwise look like fresh presses.
      if (down && event.key.repeat != 0) return;
      const KeyCode key = KeyMap::FromScancode(event.key.keysym.scancode);
      if (down && key == KeyCode::F11) requests.toggleFullscreen = true;
      if (down && key == KeyCode::F12) requests.screenshot = true;
      // Both the press and the release stop here, so the router never sees half of a pair.
      if (key == KeyCode::F11 || key == KeyCode::F12) return;
      out.kind = DeviceEvent::Kind::Key;
      out.key = key;
      out.down = down;
      break;
    }
    case SDL_MOUSEMOTION:
      // SDL can also report a finger as a mouse; the finger events already carry that touch, so
      // passing on both would count it twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      out.kind = DeviceEvent::Kind::MouseMotion;
      out.position =
          ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      // The relative motion keeps SDL's units and its y down; only the position is converted.
      out.motion = {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      out.kind = DeviceEvent::Kind::MouseButton;
      out.button = MouseButtonIndex(event.button.button);
      if (out.button < 0) return;
      out.down = event.type == SDL_MOUSEBUTTONDOWN;
      out.position =
          ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      out.kind = DeviceEvent::Kind::Wheel;
      out.motion = {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = 1;
      int h = 1;
      SDL_GL_GetDrawableSize(window_, &w, &h);
      out.kind = event.type == SDL_FINGERDOWN ? DeviceEvent::Kind::FingerDown
                 : event.type == SDL_FINGERUP ? DeviceEvent::Kind::FingerUp
                                              : DeviceEvent::Kind::FingerMove;
      out.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      // Finger positions are fractions of the window with y down: (0.25, 0.25) on 1600 x 1200
      // pixels becomes (400, 900).
      out.position = {event.tfinger.x * static_cast<float>(w),
                      (1.0f - event.tfinger.y) * static_cast<float>(h)};
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // The first controller is kept and further ones are ignored while it is open. In this event
      // `which` is a device index; in the removal event it is an instance id, hence the different
      // lookup there.
      if (controller_ == nullptr) controller_ = SDL_GameControllerOpen(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (controller_ != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(
                                        controller_)) == event.cdevice.which) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        InputSystem& input = InputSystem::Of(world_);
        // These axes hold their last value, so a pad unplugged with its stick pushed would leave
        // the player moving.
        input.SetAxis("Horizontal", 0.0f);
        input.SetAxis("Vertical", 0.0f);
        // Matches the zeros just written, so that PollController sees the next pad's first push as
        // a change.
        stick_ = Vector2{0.0f};
        router.padThrottle = router.padSteering = 0.0f;
      }
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      out.kind = DeviceEvent::Kind::PadButton;
      out.key = ControllerKey(event.cbutton.button);
      if (out.key == KeyCode::None) return;
      out.button = event.cbutton.button;
      out.down = event.type == SDL_CONTROLLERBUTTONDOWN;
      // Releases count as use too, not just presses.
      InputSystem::Of(world_).GamepadUsed();
      break;
    default: return;
  }
  router.Handle(out);
}

void InputPump::Post(const DeviceEvent& e) {
  // Zeroed so that fields left unset, such as the repeat count and the mouse's `which`, do not
  // make Handle drop the event.
  SDL_Event event{};
  switch (e.kind) {
    case DeviceEvent::Kind::Key:
      event.type = e.down ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.windowID = kPostedWindowId;
      event.key.state = e.down ? SDL_PRESSED : SDL_RELEASED;
      // Handle reads only the scancode; the symbol below is filled in to make the event complete.
      event.key.keysym.scancode = ScancodeOf(e.key);
      event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
      break;
    case DeviceEvent::Kind::MouseMotion: {
      const Vector2 at = ToWindow(e.position);
      event.type = SDL_MOUSEMOTION;
      event.motion.windowID = kPostedWindowId;
      // Whole points can lose a pixel: at two pixels per point, x = 201 is 100.5, rounds to 101
      // and comes back as 202.
      event.motion.x = static_cast<Sint32>(std::lround(at.x));
      event.motion.y = static_cast<Sint32>(std::lround(at.y));
      event.motion.xrel = static_cast<Sint32>(std::lround(e.motion.x));
      event.motion.yrel = static_cast<Sint32>(std::lround(e.motion.y));
      break;
    }
    case DeviceEvent::Kind::MouseButton: {
      const Vector2 at = ToWindow(e.position);
      event.type = e.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.windowID = kPostedWindowId;
      event.button.button = SdlMouseButton(e.button);
      event.button.state = e.down ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = static_cast<Sint32>(std::lround(at.x));
      event.button.y = static_cast<Sint32>(std::lround(at.y));
      break;
    }
    case DeviceEvent::Kind::Wheel:
      event.type = SDL_MOUSEWHEEL;
      event.wheel.windowID = kPostedWindowId;
      event.wheel.x = static_cast<Sint32>(e.motion.x);
      event.wheel.y = static_cast<Sint32>(e.motion.y);
      break;
    case DeviceEvent::Kind::FingerDown:
    case DeviceEvent::Kind::FingerMove:
    case DeviceEvent::Kind::FingerUp: {
      int w = 1;
      int h = 1;
      SDL_GL_GetDrawableSize(window_, &w, &h);
      event.type = e.kind == DeviceEvent::Kind::FingerDown ? SDL_FINGERDOWN
                   : e.kind == DeviceEvent::Kind::FingerUp ? SDL_FINGERUP
                                                           : SDL_FINGERMOTION;
      event.tfinger.windowID = kPostedWindowId;
      event.tfinger.fingerId = e.finger;
      // The inverse of Handle's conversion: y = 900 of 1200 pixels becomes 1 - 0.75 = 0.25.
      event.tfinger.x = e.position.x / static_cast<float>(std::max(w, 1));
      event.tfinger.y = 1.0f - e.position.y / static_cast<float>(std::max(h, 1));
      break;
    }
    case DeviceEvent::Kind::PadButton:
    case DeviceEvent::Kind::FocusLost:
      // A pad's buttons and the focus have no posted form; they go to the router as they are.
      InputRouter::Of(world_).Handle(e);
      // Already delivered, ahead of anything still waiting in the queue; going on would push an
      // event with no type.
      return;
  }
  // SDL copies the event into its queue, so the local may go; the game gets it when Pump next
  // drains the queue.
  SDL_PushEvent(&event);
}

void InputPump::PollController(double dt) {
  InputRouter& router = InputRouter::Of(world_);
  if (controller_ == nullptr) return;
  InputSystem& input = InputSystem::Of(world_);
  // SDL's stick y grows downwards, so it is negated to make a push forward positive.
  const Vector2 move{Stick(controller_, SDL_CONTROLLER_AXIS_LEFTX),
                     -Stick(controller_, SDL_CONTROLLER_AXIS_LEFTY)};
  // The pad's sticks count as a device in use, as its buttons do.
  if (move != Vector2{0.0f} || Stick(controller_, SDL_CONTROLLER_AXIS_RIGHTX) != 0.0f ||
      Stick(controller_, SDL_CONTROLLER_AXIS_RIGHTY) != 0.0f) {
    input.GamepadUsed();
  }
  // Held axes are shared with the on-screen stick: write only when the pad's stick changed.
  if (move != stick_) {
    input.SetAxis("Horizontal", move.x);
    input.SetAxis("Vertical", move.y);
    stick_ = move;
  }
  // A held stick turns at a rate, so its look is scaled by the frame's time (unlike a mouse).
  const Vector2 scale = router.padLookScale() * (kStickLookRate * static_cast<float>(dt));
  // At full deflection a frame of 1/60 s adds 12 / 60 = 0.2 units times the router's scale, and
  // one of 1/30 s adds 0.4, so the turn per second stays the same.
  const float lookX = Stick(controller_, SDL_CONTROLLER_AXIS_RIGHTX);
  const float lookY = -Stick(controller_, SDL_CONTROLLER_AXIS_RIGHTY);
  if (lookX != 0.0f) input.AddAxisDelta("Look X", lookX * scale.x);
  if (lookY != 0.0f) input.AddAxisDelta("Look Y", lookY * scale.y);
  // Each trigger runs from 0 to 32767, so right minus left lies in -1 to 1 after the division:
  // right full and left half gives about 0.5.
  const float pedal = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) -
                      SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  // Written on each poll, even at rest, so letting go brings both back to 0. Steering shares the
  // left stick with the Horizontal axis.
  router.padThrottle = pedal / 32767.0f;
  router.padSteering = Stick(controller_, SDL_CONTROLLER_AXIS_LEFTX);
}

}  // namespace engine
