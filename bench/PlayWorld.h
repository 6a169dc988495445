// GameWorld and PlayWorld: the world the scene and play-scene benchmarks run in - the game's
// scenes, the shipped configuration, an in-memory store and quiet services - and RoutePlay, which
// plays a level's route (assets/routes/levelN.script) through the script driver, timing every frame
// it steps.
//
// Owns: the services of one run and the world they serve; RoutePlay adds a script driver.
// Depends on: app (the script driver, the shipped assets), scenes, platform test services.
// Never: prints the driver's lines (they go to a sink) or the game's log (the console is off).
// Design decision: a benchmark reaches a level's busy moment the way a player does, by playing
// its route up to there, instead of setting the state up by hand; the cost is a route replay
// (a second or so of wall time) for each measured stretch.
#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdServices.h"
#include "app/App.h"
#include "app/ScriptDriver.h"
#include "engine/Engine.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryAnalyticsService.h"
#include "platform/MemoryPrefStore.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedVideoAdNetwork.h"
#include "platform/SystemDevice.h"
#include "platform/WebFakeClient.h"
#include "scenes/SceneCatalog.h"

namespace bench {

constexpr double kFrame = 1.0 / 60.0;

// A world with the game's scenes, the shipped configuration, an in-memory store and quiet
// services; no scene open yet.
struct GameWorld {
  GameWorld()
      : network(platform::SimulatedAdSettings::Immediate()),
        video(platform::SimulatedAdSettings::Immediate()),
        config(platform::Config::Load(shelter::App::ShippedConfigPath())) {
    platform::Log::SetConsole(false);
    device.SetLauncher([](const std::vector<std::string>&) { return true; });
    world.SetConfig(config);
    world.SetDevice(&device);
    world.SetPrefs(prefs);
    world.SetWeb(&web);
    auto& services = shelter::AdServices::Of(world);
    services.Provide(network, &network);
    services.Provide(video, &video);
    services.Provide(analytics);
    shelter::RegisterScenes(world);
  }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;
  ~GameWorld() { platform::Log::SetConsole(true); }

  platform::SimulatedAdNetwork network;
  platform::SimulatedVideoAdNetwork video;
  platform::MemoryAnalyticsService analytics;
  platform::SystemDevice device;
  platform::MemoryPrefStore prefs;
  platform::WebFakeClient web;
  platform::Config config;
  engine::World world;
};

// The game's world on a later play of `level` (consent given, the tutorial's pathways seen), at
// the main menu.
struct PlayWorld : GameWorld {
  explicit PlayWorld(int level) {
    prefs.SetInt("AcceptP", 1);
    prefs.SetInt("CanShowPathways", 1);
    prefs.SetInt("Levels", level);
    world.OpenScene("MainMenu");
    world.Step(kFrame);
  }
};

// The lines of a level's route, as the end-to-end scripts play it.
inline std::vector<std::string> RouteLines(int level) {
  const std::string path =
      shelter::App::AssetsDir() + "/routes/level" + std::to_string(level) + ".script";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Index of the first line at or after `from` containing `marker`; throws when there is none, so
// a route that changed under a benchmark stops it loudly instead of timing the wrong stretch.
inline std::size_t FindLine(const std::vector<std::string>& lines, const std::string& marker,
                            std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(marker) != std::string::npos) return i;
  }
  throw std::runtime_error("no route line contains \"" + marker + "\"");
}

// A level opened in the play scene as the end-to-end scripts open it, with a driver that plays
// route lines and times each frame it steps while `timing` is on.
struct RoutePlay {
  explicit RoutePlay(int level) : play(level), driver(play.world, sink, kFrame) {
    driver.stepFrame = [this](double frameTime) {
      const auto started = std::chrono::steady_clock::now();
      play.world.Step(frameTime);
      if (timing) {
        frameSeconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
      }
      return true;
    };
    Play({"load GameplayScene", "frames 3", "expect scene GameplayScene"});
  }

  // Plays the lines [first, last) of `lines`; throws with the driver's report when one fails.
  void Play(const std::vector<std::string>& lines, std::size_t first = 0,
            std::size_t last = std::string::npos) {
    std::string text;
    for (std::size_t i = first; i < lines.size() && i < last; ++i) text += lines[i] + "\n";
    std::istringstream script(text);
    if (driver.Run(script, shelter::App::AssetsDir() + "/routes") !=
        shelter::ScriptDriver::kPassed) {
      throw std::runtime_error("route failed: " + sink.str());
    }
    sink.str("");
  }

  PlayWorld play;
  std::ostringstream sink;
  shelter::ScriptDriver driver;
  bool timing = false;
  std::vector<double> frameSeconds;
};

}  // namespace bench
