// FrontEnd: the windowed run of the game, as the app sees it - a window, drawing, devices.
//
// Owns: nothing here; an implementation (engine/render's windowed front end) owns its window,
// GL context, audio device and input devices for the length of Run.
// Depends on: World (stepped by Run), PrefStore (the settings live there), AppOptions.
// Never: is linked into the shelter program or the headless libraries. The implementation is
// the window module, libshelter_window.so beside the program, which main.cpp loads (dlopen)
// only when a run asks for a window, so `shelter --headless` never maps SDL, GL or ImGui and
// every test stays free of them.
// Design decision: one small interface filled in by main.cpp instead of #ifdefs inside App,
// so App builds and is tested identically with and without a window; the cost is one
// function pointer set before App::Main runs. A scripted run turns the loop inside out: the
// front end opens the window and hands a FramePresenter to the script, which steps the frames.
// The module exports one C function, ShelterCreateFrontEnd, and takes everything else (engine,
// platform, Settings) from the program that loaded it: one engine and one world in the process.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
struct DeviceEvent;
}  // namespace engine
namespace platform {
class PrefStore;
}

namespace shelter {

struct AppOptions;

// What a script run in the window steps its frames through.
class FramePresenter {
 public:
  virtual ~FramePresenter() = default;
  // One frame of `frameTime` seconds: the world steps, the frame is drawn and shown, paced to
  // the frame time. False once the player has closed the window (the world did not step).
  virtual bool Step(double frameTime) = 0;
  // Writes a PNG of the world as it stands now (drawn again, not stepped); false when the file
  // cannot be written.
  virtual bool Screenshot(const std::string& path) = 0;
  // Posts a person's device event into the window's queue; the next Step reads it as the
  // window reads a real one.
  virtual void Post(const engine::DeviceEvent& event) = 0;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Runs the game in a window until the player quits, the device asks to quit or the frame
  // limit is reached; the process exit code. No display: a clear message, exit code 1.
  virtual int Run(engine::World& world, platform::PrefStore& prefs, const AppOptions& options) = 0;

  // Opens the window and runs `script` with a presenter of its frames; the window closes when
  // it returns. The exit code: the script's, or 1 (with the same message) without a display.
  virtual int RunScripted(engine::World& world, platform::PrefStore& prefs,
                          const std::function<int(FramePresenter&)>& script) = 0;

  // A start that ends before the window opens (a second copy on the same saves): the message
  // in a box the player closes. Without a display it returns at once (stderr has the text).
  virtual void ShowStartFailure(const std::string& title, const std::string& text) = 0;

  // Called when the window loses focus during play (the app pauses the game through the
  // director when the player's setting asks for it).
  std::function<void()> onFocusLost;
};

using FrontEndFactory = std::function<std::unique_ptr<FrontEnd>()>;

// The window module's entry point, looked up by this name: a new windowed front end, owned by
// the caller.
inline constexpr const char* kFrontEndEntryPoint = "ShelterCreateFrontEnd";
using FrontEndEntryPoint = FrontEnd*();

}  // namespace shelter

extern "C" shelter::FrontEnd* ShelterCreateFrontEnd();
