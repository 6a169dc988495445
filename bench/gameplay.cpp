// The play scene's costs: building and opening "GameplayScene" (every object made and woken, the
// navigation mesh built, the menu it replaces torn down), and a steady frame of the shelter with
// the player walking through the yard.
#include <benchmark/benchmark.h>

#include <string>

#include "PlayWorld.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

namespace {

using bench::kFrame;
using bench::PlayWorld;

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
