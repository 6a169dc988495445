// The play scene's costs: building and opening "GameplayScene" (every object made and woken, the
// navigation mesh built, the menu it replaces torn down), and a steady frame of the shelter with
// the player walking through the yard.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "ads/AdServices.h"
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryAnalyticsService.h"
#include "platform/MemoryPrefStore.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedVideoAdNetwork.h"
#include "platform/SystemDevice.h"
#include "platform/WebFakeClient.h"
#include "scenes/SceneCatalog.h"

namespace {

using namespace std::chrono_literals;
constexpr double kFrame = 1.0 / 60.0;

// A world with the game's scenes, the shipped configuration, an in-memory store and quiet
// services, on a later play of `level`.
struct PlayWorld {
  explicit PlayWorld(int level)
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
    prefs.SetInt("AcceptP", 1);
    prefs.SetInt("CanShowPathways", 1);
    prefs.SetInt("Levels", level);
    world.OpenScene("MainMenu");
    world.Step(kFrame);
  }
  ~PlayWorld() { platform::Log::SetConsole(true); }

  platform::SimulatedAdNetwork network;
  platform::SimulatedVideoAdNetwork video;
  platform::MemoryAnalyticsService analytics;
  platform::SystemDevice device;
  platform::MemoryPrefStore prefs;
  platform::WebFakeClient web;
  platform::Config config;
  engine::World world;
};

void BM_OpenGameplayScene(benchmark::State& state) {
  PlayWorld play(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    play.world.OpenScene("GameplayScene");
    play.world.Step(kFrame);  // the first frame: every Start of the scene
  }
}
BENCHMARK(BM_OpenGameplayScene)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);

// A frame of the shelter while the player walks (the stick held forward, turning slowly).
void BM_GameplayFrame(benchmark::State& state) {
  PlayWorld play(static_cast<int>(state.range(0)));
  play.world.OpenScene("GameplayScene");
  for (int i = 0; i < 10; ++i) play.world.Step(kFrame);
  auto& input = engine::InputSystem::Of(play.world);
  input.SetAxis("Vertical", 1.0f);
  input.SetAxis("Look X", 0.2f);
  for (auto _ : state) play.world.Step(kFrame);
}
BENCHMARK(BM_GameplayFrame)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
