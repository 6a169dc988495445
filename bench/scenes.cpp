// Scene costs: opening the splash and the menu (building every object and waking it, the old
// scene torn down), and a steady frame of the menu with its calendar and its level screen up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "ads/AdServices.h"
#include "app/App.h"
#include "engine/Engine.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryAnalyticsService.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedVideoAdNetwork.h"
#include "platform/SystemDevice.h"
#include "scenes/SceneCatalog.h"

namespace {

using namespace std::chrono_literals;
constexpr double kFrame = 1.0 / 60.0;

// A world with the game's scenes, the shipped configuration and quiet services.
struct MenuWorld {
  MenuWorld()
      : network(platform::SimulatedAdSettings::Immediate()),
        video(platform::SimulatedAdSettings::Immediate()),
        config(platform::Config::Load(shelter::App::ShippedConfigPath())) {
    platform::Log::SetConsole(false);
    device.SetLauncher([](const std::vector<std::string>&) { return true; });
    world.SetConfig(config);
    world.SetDevice(&device);
    auto& services = shelter::AdServices::Of(world);
    services.Provide(network, &network);
    services.Provide(video, &video);
    services.Provide(analytics);
    shelter::RegisterScenes(world);
    // The persistent objects and the sounds are made once per run, as in the game.
    world.OpenScene("Splash");
    world.Step(kFrame);
  }
  ~MenuWorld() { platform::Log::SetConsole(true); }

  platform::SimulatedAdNetwork network;
  platform::SimulatedVideoAdNetwork video;
  platform::MemoryAnalyticsService analytics;
  platform::SystemDevice device;
  platform::Config config;
  engine::World world;
};

void BM_OpenScene(benchmark::State& state, const char* scene) {
  MenuWorld menu;
  for (auto _ : state) {
    menu.world.OpenScene(scene);
    menu.world.Step(kFrame);  // the first frame: every Start of the scene
  }
}
BENCHMARK_CAPTURE(BM_OpenScene, Splash, "Splash")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenScene, MainMenu, "MainMenu")->Unit(benchmark::kMicrosecond);

// The menu as a player leaves it on the first launch: the main panel with the calendar open.
void BM_MenuFrame(benchmark::State& state) {
  MenuWorld menu;
  menu.world.prefs().SetInt("AcceptP", 1);
  menu.world.OpenScene("MainMenu");
  for (int i = 0; i < 3; ++i) menu.world.Step(kFrame);
  for (auto _ : state) menu.world.Step(kFrame);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
