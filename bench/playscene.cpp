// The play scene's frames, level by level. Target: at most 100 us a frame headless (under 1 % of
// a 60 Hz frame) at each level's start and in its busiest moment.
//
// - LevelStart/N: "GameplayScene" opened at level N, its start run (one second), then steady
//   frames of the player standing at the start point.
// - Route/N: every frame of level N's route (assets/routes/levelN.script) as the end-to-end test
//   plays it, from the first frame of play to the completion panel. The reported time is the mean
//   frame; the counters give the slowest second (the worst mean over 60 frames in a row), the
//   99th percentile and the slowest single frame.
// - Moment/...: the busiest stretches, reached by playing the route up to them: the ambulance
//   driven out of the gate, the cage dog walking to her bowls and eating, the delivery van's
//   timeline driving in while the office computer is open; the computer open and the ambulance
//   driving in circles (its controller held) as steady frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"

namespace {

using bench::kFrame;
using bench::RoutePlay;

struct FrameStats {
  double mean = 0.0;
  double worstSecond = 0.0;
  double p99 = 0.0;
  double max = 0.0;
};

FrameStats Summarise(const std::vector<double>& seconds) {
  FrameStats stats;
  if (seconds.empty()) return stats;
  stats.mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / double(seconds.size());
  constexpr std::size_t kSecond = 60;
  if (seconds.size() >= kSecond) {
    double window = std::accumulate(seconds.begin(), seconds.begin() + kSecond, 0.0);
    stats.worstSecond = window;
    for (std::size_t i = kSecond; i < seconds.size(); ++i) {
      window += seconds[i] - seconds[i - kSecond];
      stats.worstSecond = std::max(stats.worstSecond, window);
    }
    stats.worstSecond /= double(kSecond);
  } else {
    stats.worstSecond = stats.mean;
  }
  std::vector<double> sorted = seconds;
  std::sort(sorted.begin(), sorted.end());
  stats.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  stats.max = sorted.back();
  return stats;
}

// What a timed stretch reports: the mean frame as the iteration's time, and the counters (in
// microseconds) averaged over the iterations.
class StretchReport {
 public:
  void Add(benchmark::State& state, const std::vector<double>& seconds) {
    const FrameStats stats = Summarise(seconds);
    frames_ += double(seconds.size());
    worstSecond_ += stats.worstSecond;
    p99_ += stats.p99;
    max_ += stats.max;
    state.SetIterationTime(stats.mean);
  }
  void Finish(benchmark::State& state) const {
    const auto average = [](double sum) {
      return benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
    };
    state.counters["frames"] = average(frames_);
    state.counters["worst_second_us"] = average(worstSecond_ * 1e6);
    state.counters["p99_us"] = average(p99_ * 1e6);
    state.counters["max_us"] = average(max_ * 1e6);
  }

 private:
  double frames_ = 0.0, worstSecond_ = 0.0, p99_ = 0.0, max_ = 0.0;
};

void BM_LevelStart(benchmark::State& state) {
  RoutePlay route(static_cast<int>(state.range(0)));
  route.Play({"frames 60"});
  for (auto _ : state) route.play.world.Step(kFrame);
}
BENCHMARK(BM_LevelStart)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

void BM_Route(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::vector<std::string> lines = bench::RouteLines(level);
  StretchReport report;
  for (auto _ : state) {
    RoutePlay route(level);
    route.timing = true;
    route.Play(lines);
    report.Add(state, route.frameSeconds);
  }
  report.Finish(state);
}
BENCHMARK(BM_Route)->DenseRange(0, 10)->Iterations(2)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

// A stretch of a route: the lines from the first containing `from` up to and including the first
// after it containing `to`, timed; the lines before it are played untimed.
void BM_Stretch(benchmark::State& state, int level, const char* from, const char* to) {
  const std::vector<std::string> lines = bench::RouteLines(level);
  const std::size_t first = bench::FindLine(lines, from);
  const std::size_t last = bench::FindLine(lines, to, first) + 1;
  StretchReport report;
  for (auto _ : state) {
    RoutePlay route(level);
    route.Play(lines, 0, first);
    route.timing = true;
    route.Play(lines, first, last);
    report.Add(state, route.frameSeconds);
  }
  report.Finish(state);
}
BENCHMARK_CAPTURE(BM_Stretch, AmbulanceOutOfTheGate, 0, "drive Shelter/Doorways/MainGate",
                  "drive Levels/Level0/PickRescue/PickZone")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Stretch, DogWalksToHerBowls, 3, "goto Shelter/DogCages/Food_Luna_Trigger",
                  "wait 8")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Stretch, VanDrivesInComputerOpen, 6,
                  "tap Computer/Screen/AdoptPets/List/Luna/Adopt",
                  "expect active Hud/Play/Controls true")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Steady frames with the office computer open on its home screen (level 1, before the task).
void BM_ComputerOpen(benchmark::State& state) {
  const std::vector<std::string> lines = bench::RouteLines(1);
  RoutePlay route(1);
  route.Play(lines, 0, bench::FindLine(lines, "expect active Computer/Screen/Home true") + 1);
  for (auto _ : state) route.play.world.Step(kFrame);
}
BENCHMARK(BM_ComputerOpen)->Unit(benchmark::kMicrosecond);

// Steady frames of the ambulance driving round in the yard, its controller held at half throttle
// and full lock (level 0, just after getting in). `driving` is the share of frames the car was
// still free to move (a zone it ran into would have stopped it).
void BM_AmbulanceCircling(benchmark::State& state) {
  const std::vector<std::string> lines = bench::RouteLines(0);
  RoutePlay route(0);
  route.Play(lines, 0, bench::FindLine(lines, "expect active Hud/Driving true") + 1);
  engine::World& world = route.play.world;
  auto* car = world.FindObjectOfType<engine::CarController>();
  if (car == nullptr) {
    state.SkipWithError("nobody is driving");
    return;
  }
  auto* body = car->gameObject().GetComponent<engine::Rigidbody>();
  car->throttle = 0.5f;
  car->steering = 1.0f;
  for (int i = 0; i < 120; ++i) world.Step(kFrame);  // up to speed
  long long frames = 0, driving = 0;
  for (auto _ : state) {
    world.Step(kFrame);
    ++frames;
    driving += body->isKinematic ? 0 : 1;
  }
  state.counters["driving"] = double(driving) / double(std::max(frames, 1LL));
}
BENCHMARK(BM_AmbulanceCircling)->Unit(benchmark::kMicrosecond);

// Opening "GameplayScene" at a level from the main menu, as the loading screen does: the frame
// that builds it behind the menu, the frame that activates it (the menu torn down, every object
// woken, the navigation mesh built) and its first frame (every Start). The reported time is the
// three together; the counters split it, in milliseconds.
void BM_OpenPlayScene(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double build = 0.0, activate = 0.0, first = 0.0;
  for (auto _ : state) {
    bench::PlayWorld play(level);
    play.world.LoadSceneAsync("GameplayScene");
    const auto timed = [&play] {
      const auto started = std::chrono::steady_clock::now();
      play.world.Step(kFrame);
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    const double built = timed(), activated = timed(), started = timed();
    if (play.world.activeScene().name() != "GameplayScene") {
      state.SkipWithError("the play scene did not open in two frames");
      return;
    }
    build += built;
    activate += activated;
    first += started;
    state.SetIterationTime(built + activated + started);
  }
  const auto ms = [](double sum) {
    return benchmark::Counter(sum * 1e3, benchmark::Counter::kAvgIterations);
  };
  state.counters["build_ms"] = ms(build);
  state.counters["activate_ms"] = ms(activate);
  state.counters["first_frame_ms"] = ms(first);
}
BENCHMARK(BM_OpenPlayScene)
    ->DenseRange(0, 10)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
