#include "engine/render/InputPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LookArea.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/render/KeyMap.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/CarController.h"

namespace engine {
namespace {

// Pixels of captured mouse motion per unit of "Mouse X", as InputSystem scales free motion.
constexpr float kMouseAxisScale = 0.1f;
// Gamepad look: axis units per second at full stick deflection.
constexpr float kStickLookRate = 12.0f;
constexpr float kStickDeadZone = 0.18f;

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
    default: return KeyCode::None;
  }
}

int MouseButtonIndex(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

InputPump::InputPump(SDL_Window* window) : window_(window) {
  controllerStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

InputPump::~InputPump() {
  if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (controllerStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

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

InputPump::Requests InputPump::Pump(World& world, const RenderSettings& settings,
                                    double realDeltaTime) {
  Requests requests;
  InputSystem::Of(world).touchLookScale = {
      settings.touchSensitivity * (settings.invertX ? -1.0f : 1.0f),
      settings.touchSensitivity * (settings.invertY ? -1.0f : 1.0f)};
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, world, settings, requests);
  if (captured_ && !WantsCapture(world)) SetCaptured(world, false);
  PollController(world, settings, realDeltaTime);
  Drive(world);
  return requests;
}

void InputPump::Handle(const SDL_Event& event, World& world, const RenderSettings& settings,
                       Requests& requests) {
  InputSystem& input = InputSystem::Of(world);
  switch (event.type) {
    case SDL_QUIT: requests.quit = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.ReleaseAll();
        gameKeysHeld_.fill(0);
        sent_.fill(KeyCode::None);
        SetCaptured(world, false);
        requests.focusLost = true;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      if (down && event.key.repeat != 0) break;
      const int scancode = event.key.keysym.scancode;
      const KeyCode key = KeyMap::FromScancode(scancode);
      if (down && key == KeyCode::F11) requests.toggleFullscreen = true;
      if (down && key == KeyCode::F12) requests.screenshot = true;
      if (down && key == KeyCode::Escape && captured_) SetCaptured(world, false);
      if (key == KeyCode::F11 || key == KeyCode::F12) break;
      if (down) input.KeyPressed(key);  // a settings screen binding a key reads this one
      const KeyCode gameKey = down ? (translateKey ? translateKey(key) : key) : KeyCode::None;
      SendKey(world, scancode, gameKey, down);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      if (captured_) {
        const float sx = settings.invertX ? -1.0f : 1.0f;
        const float sy = settings.invertY ? -1.0f : 1.0f;
        const float scale = kMouseAxisScale * settings.mouseSensitivity;
        input.AddAxisDelta("Mouse X", static_cast<float>(event.motion.xrel) * scale * sx);
        input.AddAxisDelta("Mouse Y", -static_cast<float>(event.motion.yrel) * scale * sy);
      } else {
        input.MouseMove(
            ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = MouseButtonIndex(event.button.button);
      if (button < 0) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (!captured_ && button == 0 && WantsCapture(world)) {
          const Vector2 at =
              ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
          GameObject* hit = UiSystem::Of(world).Raycast(at);
          // A click on the view (nothing, or only the look area) starts looking around.
          if (hit == nullptr || hit->GetComponent<LookArea>() != nullptr) {
            SetCaptured(world, true);
            break;
          }
        }
        input.MouseButtonDown(button);
      } else {
        input.MouseButtonUp(button);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      input.MouseWheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int w = 1;
      int h = 1;
      SDL_GL_GetDrawableSize(window_, &w, &h);
      const Vector2 at{event.tfinger.x * static_cast<float>(w),
                       (1.0f - event.tfinger.y) * static_cast<float>(h)};
      const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) input.TouchDown(finger, at);
      if (event.type == SDL_FINGERMOTION) input.TouchMove(finger, at);
      if (event.type == SDL_FINGERUP) input.TouchUp(finger, at);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (controller_ == nullptr) controller_ = SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (controller_ != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(
                                        controller_)) == event.cdevice.which) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        input.SetAxis("Horizontal", 0.0f);
        input.SetAxis("Vertical", 0.0f);
        stick_ = Vector2{0.0f};
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const KeyCode key = ControllerKey(event.cbutton.button);
      if (key == KeyCode::None) break;
      // Controller buttons use scancode slots past the keyboard's.
      SendKey(world, 400 + event.cbutton.button, key, event.type == SDL_CONTROLLERBUTTONDOWN);
      InputSystem::Of(world).GamepadUsed();
      break;
    }
    default: break;
  }
}

void InputPump::SendKey(World& world, int scancode, KeyCode gameKey, bool down) {
  if (scancode < 0 || scancode >= static_cast<int>(sent_.size())) return;
  InputSystem& input = InputSystem::Of(world);
  auto& slot = sent_[static_cast<std::size_t>(scancode)];
  if (down) {
    if (slot != KeyCode::None || gameKey == KeyCode::None) return;
    slot = gameKey;
    if (gameKeysHeld_[static_cast<std::size_t>(gameKey)]++ == 0) input.KeyDown(gameKey);
    return;
  }
  const KeyCode released = slot;
  slot = KeyCode::None;
  if (released == KeyCode::None) return;
  if (--gameKeysHeld_[static_cast<std::size_t>(released)] == 0) input.KeyUp(released);
}

bool InputPump::WantsCapture(World& world) const {
  if (Time::timeScale == 0.0) return false;
  const auto* walker = world.FindObjectOfType<FirstPersonController>();
  if (walker == nullptr || !walker->isActiveAndEnabled()) return false;
  int w = 1;
  int h = 1;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // A panel opened over the view (anything under the centre but the look area) wants the pointer.
  GameObject* hit =
      UiSystem::Of(world).Raycast({static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f});
  return hit == nullptr || hit->GetComponent<LookArea>() != nullptr;
}

void InputPump::SetCaptured(World& world, bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  InputSystem& input = InputSystem::Of(world);
  // While looking, clicks are not taps on the UI; the left button, if held, lifts first.
  if (captured) input.MouseButtonUp(0);
  input.mouseActsAsTouch = !captured;
}

void InputPump::PollController(World& world, const RenderSettings& settings, double dt) {
  if (controller_ == nullptr) return;
  InputSystem& input = InputSystem::Of(world);
  const Vector2 move{Stick(controller_, SDL_CONTROLLER_AXIS_LEFTX),
                     -Stick(controller_, SDL_CONTROLLER_AXIS_LEFTY)};
  // The pad's sticks count as a device in use, as its buttons (sent as keys) do.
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
  const float sx = settings.invertX ? -1.0f : 1.0f;
  const float sy = settings.invertY ? -1.0f : 1.0f;
  const float rate = kStickLookRate * settings.gamepadSensitivity * static_cast<float>(dt);
  const float lookX = Stick(controller_, SDL_CONTROLLER_AXIS_RIGHTX);
  const float lookY = -Stick(controller_, SDL_CONTROLLER_AXIS_RIGHTY);
  if (lookX != 0.0f) input.AddAxisDelta("Look X", lookX * rate * sx);
  if (lookY != 0.0f) input.AddAxisDelta("Look Y", lookY * rate * sy);
}

void InputPump::Drive(World& world) {
  auto* car = world.FindObjectOfType<CarController>();
  if (car == nullptr || !car->isActiveAndEnabled()) {
    drivingByKeys_ = false;
    return;
  }
  const auto held = [this](KeyCode key) {
    return gameKeysHeld_[static_cast<std::size_t>(key)] > 0 ? 1.0f : 0.0f;
  };
  float throttle = held(KeyCode::W) - held(KeyCode::S);
  float steering = held(KeyCode::D) - held(KeyCode::A);
  if (controller_ != nullptr) {
    const float pedal = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) -
                        SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    throttle = std::clamp(throttle + pedal / 32767.0f, -1.0f, 1.0f);
    steering = std::clamp(steering + Stick(controller_, SDL_CONTROLLER_AXIS_LEFTX), -1.0f, 1.0f);
  }
  const bool active = throttle != 0.0f || steering != 0.0f;
  // The on-screen driving controls set the car too; the keys only take over while used, and
  // hand back a released car once.
  if (active || drivingByKeys_) {
    car->throttle = throttle;
    car->steering = steering;
    car->brake = 0.0f;
  }
  drivingByKeys_ = active;
}

}  // namespace engine
