/*
 * Device events are translated here into calls on the world's InputSystem, which queues the keys,
 * buttons, motion and touches until it collects input. Keys and pad buttons share one table of
 * slots, so several physical sources can hold one game key and it is sent down and up once.
 * Capture decides whether mouse motion arrives as positions or as relative movement. Settle
 * belongs after the frame's Handle calls, because Drive reads the held counts they leave behind.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LookArea.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/CarController.h"

namespace engine {
namespace {

// Tested on the physical key before bindings apply, so rebinding Escape or Alt does not take away
// the way to free the pointer.
bool FreesPointer(KeyCode key) {
  return key == KeyCode::Escape || key == KeyCode::LeftAlt || key == KeyCode::RightAlt;
}

}  // namespace

// A key's slot is its own code, while pad button 3 uses slot kKeyCodeCount + 3, so a pad button
// and a key never release each other. Pad events already carry a game key and therefore skip
// translateKey and KeyPressed.
void InputRouter::Handle(const DeviceEvent& e) {
  InputSystem& input = InputSystem::Of(*world_);
  switch (e.kind) {
    case DeviceEvent::Kind::FocusLost: ReleaseEverything(); break;
    case DeviceEvent::Kind::Key: HandleKey(e.key, static_cast<int>(e.key), e.down); break;
    case DeviceEvent::Kind::PadButton:
      if (e.button >= 0 && e.button < kPadSlots) SendKey(kKeyCodeCount + e.button, e.key, e.down);
      break;
    case DeviceEvent::Kind::MouseMotion:
      // Capture is checked again before the motion is used, so if a panel has opened since, this
      // same event already moves the free pointer instead of turning the view.
      if (captured_ && !WantsCapture()) SetCaptured(false);
      if (captured_) {
        // Device motion counts y downwards and the look axes count it upwards, so a motion of (3,
        // 5) is passed on as (3, -5).
        input.MouseDelta({e.motion.x, -e.motion.y});
      } else {
        pointer_ = e.position;
        input.MouseMove(e.position);
      }
      break;
    case DeviceEvent::Kind::MouseButton: HandleMouseButton(e); break;
    case DeviceEvent::Kind::Wheel: input.MouseWheel(e.motion); break;
    case DeviceEvent::Kind::FingerDown: input.TouchDown(e.finger, e.position); break;
    case DeviceEvent::Kind::FingerMove: input.TouchMove(e.finger, e.position); break;
    case DeviceEvent::Kind::FingerUp: input.TouchUp(e.finger, e.position); break;
  }
}

void InputRouter::HandleKey(KeyCode key, int slot, bool down) {
  if (key == KeyCode::None) return;
  if (down && FreesPointer(key)) SetCaptured(false);
  InputSystem& input = InputSystem::Of(*world_);
  if (down) input.KeyPressed(key);  // a settings screen binding a key reads this one
  // A release passes None because SendKey looks up what the slot sent when it went down; the
  // binding may have changed since.
  const KeyCode gameKey = down ? (translateKey ? translateKey(key) : key) : KeyCode::None;
  SendKey(slot, gameKey, down);
}

void InputRouter::HandleMouseButton(const DeviceEvent& e) {
  InputSystem& input = InputSystem::Of(*world_);
  if (e.button < 0 || e.button >= InputSystem::kMouseButtons) return;
  if (!e.down) {
    input.MouseButtonUp(e.button);
    return;
  }
  if (!captured_) {
    pointer_ = e.position;
    input.MouseMove(e.position);  // a click is where the pointer is, even with no motion before
  }
  if (!captured_ && e.button == 0 && WantsCapture()) {
    GameObject* hit = UiSystem::Of(*world_).Raycast(e.position);
    // A click on the view (nothing, or only the look area) starts looking around.
    if (hit == nullptr || hit->GetComponent<LookArea>() != nullptr) {
      // The capturing click is not sent as a button press. Its later release reaches InputSystem,
      // which ignores the release of a button it does not hold.
      SetCaptured(true);
      return;
    }
  }
  input.MouseButtonDown(e.button);
}

// Forwards the first press and the last release of a game key. If two slots both send W, the count
// goes 1, 2, 1, 0, with KeyDown at the first step and KeyUp at the last.
void InputRouter::SendKey(int slot, KeyCode gameKey, bool down) {
  if (slot < 0 || slot >= static_cast<int>(sent_.size())) return;
  InputSystem& input = InputSystem::Of(*world_);
  KeyCode& sent = sent_[static_cast<std::size_t>(slot)];
  if (down) {
    // A slot that already sent a key ignores further downs, so key repeat cannot raise the count
    // twice for one release.
    if (sent != KeyCode::None || gameKey == KeyCode::None) return;
    sent = gameKey;
    if (gameKeysHeld_[static_cast<std::size_t>(gameKey)]++ == 0) input.KeyDown(gameKey);
    return;
  }
  const KeyCode released = sent;
  sent = KeyCode::None;
  // A swallowed key, or one already cleared by ReleaseEverything, has nothing recorded; returning
  // here keeps the count from dropping below zero.
  if (released == KeyCode::None) return;
  if (--gameKeysHeld_[static_cast<std::size_t>(released)] == 0) input.KeyUp(released);
}

bool InputRouter::GameKeyHeld(KeyCode key) const {
  const auto index = static_cast<std::size_t>(key);
  return index < gameKeysHeld_.size() && gameKeysHeld_[index] > 0;
}

// The tables are cleared along with the queued release, so when the person later lifts a key that
// was down, SendKey finds None and sends nothing more.
void InputRouter::ReleaseEverything() {
  InputSystem::Of(*world_).ReleaseAll();
  gameKeysHeld_.fill(0);
  sent_.fill(KeyCode::None);
  SetCaptured(false);
}

bool InputRouter::WantsCapture() const {
  if (Time::timeScale == 0.0) return false;
  const auto* walker = world_->FindObjectOfType<FirstPersonController>();
  if (walker == nullptr || !walker->isActiveAndEnabled()) return false;
  const UiSystem& ui = UiSystem::Of(*world_);
  // A panel opened over the view (anything under the centre but the look area) wants the pointer.
  GameObject* hit = ui.Raycast(ui.screenSize() * 0.5f);
  return hit == nullptr || hit->GetComponent<LookArea>() != nullptr;
}

// Returning early when nothing changes means onCaptureChanged hears real transitions only, however
// often Settle or a freeing key asks.
void InputRouter::SetCaptured(bool captured) {
  if (captured == captured_) return;
  captured_ = captured;
  InputSystem& input = InputSystem::Of(*world_);
  // While looking, clicks are not taps on the UI; the left button, if held, lifts first.
  if (captured) input.MouseButtonUp(0);
  input.mouseActsAsTouch = !captured;
  if (onCaptureChanged) onCaptureChanged(captured);
}

// The signs and sensitivity are folded into one scale per device: mouse sensitivity 2 with invertY
// gives (2, -2).
void InputRouter::SetLookSettings(const LookSettings& settings) {
  look_ = settings;
  const Vector2 sign{settings.invertX ? -1.0f : 1.0f, settings.invertY ? -1.0f : 1.0f};
  InputSystem& input = InputSystem::Of(*world_);
  input.mouseLookScale = sign * settings.mouseSensitivity;
  input.touchLookScale = sign * settings.touchSensitivity;
}

Vector2 InputRouter::padLookScale() const {
  return Vector2{look_.invertX ? -1.0f : 1.0f, look_.invertY ? -1.0f : 1.0f} * look_.padSensitivity;
}

void InputRouter::Settle() {
  if (captured_ && !WantsCapture()) SetCaptured(false);
  Drive();
}

// Opposite keys cancel and the pad adds to the keys before clamping: W with padThrottle 0.5 makes
// 1.5, which becomes 1.
void InputRouter::Drive() {
  auto* car = world_->FindObjectOfType<CarController>();
  if (car == nullptr || !car->isActiveAndEnabled()) {
    drivingByKeys_ = false;
    return;
  }
  const auto held = [this](KeyCode key, KeyCode alternate) {
    return GameKeyHeld(key) || GameKeyHeld(alternate) ? 1.0f : 0.0f;
  };
  const float throttle = std::clamp(
      held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow) + padThrottle,
      -1.0f, 1.0f);
  const float steering = std::clamp(
      held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow) + padSteering,
      -1.0f, 1.0f);
  const bool active = throttle != 0.0f || steering != 0.0f;
  // The on-screen driving controls set the car too; the keys only take over while used, and
  // hand back a released car once.
  if (active || drivingByKeys_) {
    car->throttle = throttle;
    car->steering = steering;
    car->brake = 0.0f;
  }
  // Remembering the last state gives one extra write after release: active is false but this flag
  // is still true, so zeros reach the car once, and from the next call the on-screen controls keep
  // what they set.
  drivingByKeys_ = active;
}

}  // namespace engine
