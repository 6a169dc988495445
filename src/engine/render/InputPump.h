// InputPump: the desktop's devices as DeviceEvents for the world's InputRouter - SDL's keys,
// mouse, touch screens and gamepad - and the script driver's events posted back into SDL's
// queue, so a scripted run in the window is read by the same code as a person's hands.
//
// Owns: the open game controller, the pad's last stick, whether the pointer is grabbed.
// Depends on: SDL2 events and game controllers, InputRouter (bindings, capture, driving),
// InputSystem (the pad's stick axes), KeyMap.
// Never: calls game code; it only queues input the next frame collects.
// Posted events carry a mark (a window id no window has); a driven run reads only those, so a
// watcher's mouse and keys never reach a script's game (closing the window and Esc still stop
// it), and it never grabs the watcher's pointer.
// Design decision: SDL is decoded here and nowhere else; everything after the decoding is
// InputRouter's, which headless runs use unchanged.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/DeviceEvent.h"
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
  enum class Source { Devices, PostedOnly };

  InputPump(SDL_Window* window, World& world);
  InputPump(const InputPump&) = delete;
  InputPump& operator=(const InputPump&) = delete;
  ~InputPump();

  // Reads every pending SDL event into the world's input, then the gamepad and the driving
  // controls. PostedOnly (a driven run): only posted events reach the game; closing the window
  // or Esc from the devices raise quit.
  Requests Pump(const RenderSettings& settings, double realDeltaTime,
                Source source = Source::Devices);
  // Puts an event in SDL's queue as the device would have, marked as posted.
  void Post(const DeviceEvent& event);

  // Grab the real pointer while captured (off for driven runs: the watcher's mouse is theirs).
  bool grabPointer = true;

 private:
  void Handle(const SDL_Event& event, Requests& requests);
  void PollController(double dt);
  Vector2 ToScreen(float x, float y) const;  // window points (y down) to pixels (y up)
  Vector2 ToWindow(Vector2 pixels) const;    // and back

  SDL_Window* window_;
  World& world_;
  _SDL_GameController* controller_ = nullptr;
  bool controllerStarted_ = false;
  bool grabbed_ = false;
  Vector2 stick_{0.0f};
};

}  // namespace engine
