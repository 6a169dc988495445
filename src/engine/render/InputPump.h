// InputPump: the desktop's devices into the engine's input - keys through the player's
// bindings, the mouse (as a touch, or captured for looking), touch screens, a gamepad, and
// the keyboard's driving controls.
//
// Owns: the open game controller, which game key each held physical key sent, whether the
// pointer is captured, the driving inputs it set last frame.
// Depends on: SDL2 events, InputSystem (raw events), UiSystem (is a panel under the pointer),
// FirstPersonController (is the player walking), CarController (driving), LookArea, KeyMap.
// Never: calls game code; it only queues input the next frame collects.
// Capture: a click into the view while the player walks captures the pointer (hidden, relative
// motion becomes "Mouse X" / "Mouse Y", and the mouse stops acting as a touch); Esc, losing
// focus, game time standing still, or a panel under the screen's centre frees it.
// Design decision: a physical key's game key is remembered when it goes down and released
// under the same key, so rebinding while a key is held never leaves a key stuck down.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderSettings.h"

union SDL_Event;
struct _SDL_GameController;
struct SDL_Window;

namespace engine {

class World;

class InputPump {
 public:
  // Requests the front end acts on, raised while events are read.
  struct Requests {
    bool quit = false;
    bool toggleFullscreen = false;
    bool screenshot = false;
    bool focusLost = false;
  };

  explicit InputPump(SDL_Window* window);
  InputPump(const InputPump&) = delete;
  InputPump& operator=(const InputPump&) = delete;
  ~InputPump();

  // The bindings: physical key to the key the game reads (None: swallow).
  std::function<KeyCode(KeyCode)> translateKey;

  // Reads every pending SDL event into `world`'s input; then the gamepad and driving controls.
  Requests Pump(World& world, const RenderSettings& settings, double realDeltaTime);
  bool captured() const { return captured_; }

 private:
  void Handle(const SDL_Event& event, World& world, const RenderSettings& settings,
              Requests& requests);
  void SendKey(World& world, int scancode, KeyCode gameKey, bool down);
  void SetCaptured(World& world, bool captured);
  bool WantsCapture(World& world) const;
  void PollController(World& world, const RenderSettings& settings, double dt);
  void Drive(World& world);
  Vector2 ToScreen(float x, float y) const;  // window points (y down) to pixels (y up)

  SDL_Window* window_;
  _SDL_GameController* controller_ = nullptr;
  std::array<KeyCode, 512> sent_{};  // per scancode: the game key sent when it went down
  std::array<int, kKeyCodeCount> gameKeysHeld_{};  // physical keys holding each game key
  bool captured_ = false;
  bool controllerStarted_ = false;
  Vector2 stick_{0.0f};
  bool drivingByKeys_ = false;
};

}  // namespace engine
