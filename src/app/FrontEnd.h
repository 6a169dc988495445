// FrontEnd: the windowed run of the game, as the app sees it - a window, drawing, devices.
//
// Owns: nothing here; an implementation (engine/render's windowed front end) owns its window,
// GL context, audio device and input devices for the length of Run.
// Depends on: World (stepped by Run), PrefStore (the settings live there), AppOptions.
// Never: is linked into the headless libraries: main.cpp installs the factory only in the
// program built with a window, so `shelter --headless` and every test stay free of SDL.
// Design decision: one small interface filled in by main.cpp instead of #ifdefs inside App,
// so App builds and is tested identically with and without a window; the cost is one
// function pointer set before App::Main runs.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class World;
}
namespace platform {
class PrefStore;
}

namespace shelter {

struct AppOptions;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Runs the game in a window until the player quits, the device asks to quit or the frame
  // limit is reached; the process exit code. No display: a clear message, exit code 1.
  virtual int Run(engine::World& world, platform::PrefStore& prefs, const AppOptions& options) = 0;

  // Called when the window loses focus during play (the app pauses the game through the
  // director when the player's setting asks for it).
  std::function<void()> onFocusLost;
};

using FrontEndFactory = std::function<std::unique_ptr<FrontEnd>()>;

}  // namespace shelter
