// App: the shelter program — command line, services, the first scene and the frame loop.
//
// Owns: the real platform services of a run (SQLite prefs store, system device, the
// configuration) and the world they serve.
// Depends on: engine, scenes (the scene catalogue), platform.
// Never: starts SDL in a headless run. A bad flag prints a clear message and exits 2; a bad
// configuration file exits 1 with its name, line and key.
// Design decision: a headless run steps a fixed 1/60 s per frame as fast as it can (tests,
// benchmarks, automation); only the windowed run follows the wall clock. The windowed run is a
// FrontEnd that main.cpp installs when the program is built with a window; without one, a run
// without --headless says so and runs headless. Scripts run in the window too, on the same
// fixed frame time, shown at real speed.
// The demo (--demo) is a script, assets/routes/demo.script, played on a prefs store in memory:
// it starts as a fresh installation every time and never reads or writes the player's own.
// Scripted runs play against ad networks that fill nothing (an ad card arrives on real time and
// would cover a scripted tap at a moment no script can know).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/FrontEnd.h"

namespace engine {
class World;
}

namespace shelter {

struct AppOptions {
  bool headless = false;
  std::optional<long long> frames;  // stop after this many frames
  std::string prefsPath;            // empty: the user's data directory
  std::string configPath;           // empty: the shipped configuration
  std::optional<unsigned> seed;
  std::optional<int> level;
  std::string scene;  // empty: the splash, or the play scene when a level is given
  std::string screenshot;
  std::string script;              // --script FILE ("-" reads standard input)
  bool demo = false;               // --demo: the bot plays the levels from a fresh installation
  double frameTime = 1.0 / 60.0;   // --dt: the fixed frame time of headless and scripted runs
  std::optional<unsigned> monkey;  // --monkey SEED: a seeded random player (headless soak runs)
};

class App {
 public:
  // Parses the command line and runs; the process exit code.
  static int Main(int argc, char** argv);
  // Parses into `options`; returns -1 to go on, else the exit code (0 after --help/--version).
  static int Parse(int argc, char** argv, AppOptions& options);
  static int Run(const AppOptions& options);

  // The shipped assets: $SHELTER_ASSETS, else share/shelter beside the program's own folder
  // (<prefix>/bin/shelter reads <prefix>/share/shelter; the build folder links its
  // share/shelter to the source tree's assets), so an installation runs wherever it is put.
  static std::string AssetsDir();
  static std::string ShippedConfigPath();
  static std::string DemoScriptPath();

  // The windowed run; unset in programs and tests built without a window.
  static void SetFrontEndFactory(FrontEndFactory factory);
};

// What the window losing focus does during play: a click on the pause button the play scene
// handed over (PauseOnFocusLoss), whose bound operations are the director's pause and the pause
// panel. Nothing while time already stands still, while the button is hidden or disabled, or
// where no scene handed one over (menus, loading, splash).
void PauseForFocusLoss(engine::World& world);

}  // namespace shelter
