// SimulatedAdSettings: how a simulated ad network behaves — how long its answers take, which
// loads fill, what fails on purpose, how long its cards run.
//
// Owns: the values and reading them from a configuration section ("ads.simulated",
// "video_ads.simulated" in assets/config/shelter.toml).
// Depends on: Config.
// Never: lets the configuration make the network answer at once. A configured latency under
// 100 ms is raised to 100 ms with a warning, so a chain of failing requests cycles at a real
// network's pace instead of spinning; only code (tests) can set a shorter latency. A latency
// or card time over a day is cut to a day, with a warning: the workers wait on a clock of
// nanoseconds, which a few hundred years overflow.
// Design decision: the fill draw is seeded, so a run with a fill rate below 1 fills the same
// requests each time it is repeated with the same seed and the same order of requests.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Config;

struct SimulatedAdSettings {
  static constexpr std::chrono::milliseconds kMinimumLatency{100};
  static constexpr std::chrono::hours kLongestDelay{24};

  std::chrono::milliseconds latency{400};  // from a request to its answer
  double fillRate = 1.0;                   // share of loads that fill, 0 to 1
  std::uint32_t seed = 1;
  std::vector<std::string> failingUnits;      // loads of these unit ids always fail
  std::vector<std::string> failingShowUnits;  // shows of these unit ids fail (second network)
  bool initializeFails = false;
  double countdownSeconds = 5.0;   // a rewarded card's countdown, a video's length
  double closeAfterSeconds = 0.0;  // a card closes itself after this long; 0: it waits

  static SimulatedAdSettings FromConfig(const Config& config, std::string_view section);
  // Answers at once (tests and benchmarks only; the configuration cannot go below 100 ms).
  static SimulatedAdSettings Immediate() {
    SimulatedAdSettings settings;
    settings.latency = std::chrono::milliseconds{0};
    return settings;
  }

  bool IsFailingUnit(std::string_view unitId) const;
  bool IsFailingShowUnit(std::string_view unitId) const;
};

}  // namespace platform
