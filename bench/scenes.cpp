// Scene costs: opening the splash and the menu (building every object and waking it, the old
// scene torn down), and a steady frame of the menu with its calendar and its level screen up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "PlayWorld.h"
#include "engine/Engine.h"

namespace {

using namespace std::chrono_literals;
using bench::kFrame;

// The game's world (the play benchmarks' own) at the splash: the persistent objects and the
// sounds are made once per run, as in the game.
struct MenuWorld : bench::GameWorld {
  MenuWorld() {
    world.OpenScene("Splash");
    world.Step(kFrame);
  }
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
