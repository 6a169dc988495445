// Engine core costs: Update dispatch, an empty frame, routine resumption, and heap
// allocations in a steady frame (counted by replacing operator new in this program).
#include <benchmark/benchmark.h>

// This program replaces the global allocation functions to count them; the matching pair
// (malloc/free) is ours, which the compiler cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Spinner : public engine::Component {
 public:
  void Update() override { ++turns; }
  long long turns = 0;
};

// Steps the world once per iteration and reports heap allocations per frame.
void StepFrames(benchmark::State& state, engine::World& world) {
  for (int i = 0; i < 10; ++i) world.Step(kFrame);  // warm up: call lists, capacities
  const long long before = allocations.load();
  for (auto _ : state) world.Step(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_EmptyFrame(benchmark::State& state) {
  engine::World world;
  StepFrames(state, world);
}
BENCHMARK(BM_EmptyFrame);

void BM_UpdateDispatch(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::World world;
  for (int i = 0; i < count; ++i) world.CreateGameObject("Spinner").AddComponent<Spinner>();
  StepFrames(state, world);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame{};
}

engine::Routine EverySecond() {
  for (;;) co_await engine::WaitSeconds{1.0};
}

void BM_RoutineResumption(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::World world;
  auto& host = world.CreateGameObject("Host").AddComponent<Spinner>();
  for (int i = 0; i < count; ++i) host.StartRoutine(EveryFrame());
  StepFrames(state, world);
  state.counters["ns_per_resumption"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResumption)->Arg(1000);

// Routines that are waiting but not due: the cost of checking them each frame.
void BM_WaitingRoutines(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::World world;
  auto& host = world.CreateGameObject("Host").AddComponent<Spinner>();
  for (int i = 0; i < count; ++i) host.StartRoutine(EverySecond());
  StepFrames(state, world);
}
BENCHMARK(BM_WaitingRoutines)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
  platform::Log::SetConsole(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
