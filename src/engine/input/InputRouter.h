// InputRouter: a person's device events into the world's input - keys through the player's
// bindings, the mouse (as a touch, or captured for looking), fingers, gamepad buttons, the
// look settings of each device, and the keyboard's driving controls.
//
// Owns: which game key each held physical key sent, whether the pointer is captured, where the
// pointer is, the driving inputs it set last.
// Depends on: InputSystem (raw events), UiSystem (what is under the pointer and the screen's
// centre), FirstPersonController (is the player walking), CarController (driving), LookArea.
// Never: talks to a device or calls game code. The window's pump decodes SDL events into
// DeviceEvents for it; the script driver makes the same events (posted to the window as SDL
// events when windowed, handed here directly headless), so a scripted run is played by the
// road a person's hands take.
// Capture: a click into the view while the player walks captures the pointer (the device hides
// it and reports relative motion, which is "Mouse X" / "Mouse Y"; the mouse stops acting as a
// touch). Esc or Alt, losing focus, game time standing still, or a panel under the screen's
// centre frees it; the free pointer then clicks the UI and never turns the view.
// Design decision: a physical key's game key is remembered when it goes down and released
// under the same key, so rebinding while a key is held never leaves a key stuck down.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputRouter : public WorldSystem {
 public:
  // The player's look settings, each device scaled on its own.
  struct LookSettings {
    float mouseSensitivity = 1.0f;
    float touchSensitivity = 1.0f;
    float padSensitivity = 1.0f;
    bool invertX = false;
    bool invertY = false;
    friend bool operator==(const LookSettings&, const LookSettings&) = default;
  };

  static constexpr int kPadSlots = 32;  // gamepad buttons after the keys in the held-key table

  explicit InputRouter(World& world) : world_(&world) {}
  static InputRouter& Of(World& world) { return world.GetOrAddSystem<InputRouter>(world); }

  // The bindings: a physical key to the key the game reads (None: swallow). Unset: as pressed.
  std::function<KeyCode(KeyCode)> translateKey;
  // Told when capture starts or ends (the window hides the pointer and reports relative motion).
  std::function<void(bool)> onCaptureChanged;

  void Handle(const DeviceEvent& event);
  // Once a frame, after the frame's events: frees a pointer nothing wants captured any more,
  // and drives the car from the held keys and the pad's pedals and stick.
  void Settle();

  void SetLookSettings(const LookSettings& settings);
  const LookSettings& lookSettings() const { return look_; }
  // The gamepad's look stick turns by this per unit of stick and second (sign: invert).
  Vector2 padLookScale() const;
  // The pad's analogue driving inputs, set by the pump before Settle.
  float padThrottle = 0.0f;
  float padSteering = 0.0f;

  bool captured() const { return captured_; }
  Vector2 pointer() const { return pointer_; }
  // A click here would capture the pointer: the player walks, game time runs and nothing but
  // the view (or the look area) is under the screen's centre.
  bool WantsCapture() const;
  // Held by a physical key or pad button.
  bool GameKeyHeld(KeyCode key) const;

 private:
  void HandleKey(KeyCode key, int slot, bool down);
  void HandleMouseButton(const DeviceEvent& event);
  void SendKey(int slot, KeyCode gameKey, bool down);
  void SetCaptured(bool captured);
  void ReleaseEverything();
  void Drive();

  World* world_;
  std::array<KeyCode, kKeyCodeCount + kPadSlots> sent_{};  // per slot: the game key sent
  std::array<int, kKeyCodeCount> gameKeysHeld_{};          // slots holding each game key
  LookSettings look_;
  Vector2 pointer_{0.0f};
  bool captured_ = false;
  bool drivingByKeys_ = false;
};

}  // namespace engine
