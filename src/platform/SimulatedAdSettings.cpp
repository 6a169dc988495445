/*
 * Reads a simulated ad network's settings from one configuration section and brings numbers
 * outside their range back into it. FromConfig starts from the struct's defaults and passes most
 * of them as fallbacks, so the defaults live in one place. The two unit lists it fills are what
 * the IsFailing queries search later.
 */
#include "platform/SimulatedAdSettings.h"

#include <algorithm>

#include "platform/Config.h"
#include "platform/Log.h"

namespace platform {
namespace {

// The match is exact and case-sensitive, and an empty list matches nothing.
bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A card's time in seconds: 0 and up (a nan is 0), at most a day.
double CardSeconds(const Config& config, const std::string& key, double fallback) {
  const double longest = std::chrono::duration<double>(SimulatedAdSettings::kLongestDelay).count();
  // The argument order matters: std::max returns its first argument when the comparison is false,
  // as it is with a nan, so a nan gives 0.0.
  const double seconds = std::max(0.0, config.GetDouble(key, fallback));
  if (seconds <= longest) return seconds;
  Log::Warningf("{}: {} = {} is over a day; using a day", config.name(), key, seconds);
  return longest;
}

}  // namespace

SimulatedAdSettings SimulatedAdSettings::FromConfig(const Config& config,
                                                    std::string_view section) {
  const std::string prefix = std::string(section) + ".";
  // Builds full key names: section "ads.simulated" and name "seed" give "ads.simulated.seed".
  const auto key = [&prefix](std::string_view name) { return prefix + std::string(name); };
  SimulatedAdSettings settings;
  const std::int64_t latencyMs = config.GetInt(key("latency_ms"), settings.latency.count());
  settings.latency = std::chrono::milliseconds(latencyMs);
  // A configured 30 becomes 100 ms, and 100000000 becomes 86400000 ms, which is a day. The
  // warnings print latencyMs, the value as configured.
  if (settings.latency < kMinimumLatency) {
    Log::Warningf("{}: {} = {} is below {} ms; using {} ms", config.name(), key("latency_ms"),
                  latencyMs, kMinimumLatency.count(), kMinimumLatency.count());
    settings.latency = kMinimumLatency;
  } else if (settings.latency > kLongestDelay) {
    Log::Warningf("{}: {} = {} is over a day; using a day", config.name(), key("latency_ms"),
                  latencyMs);
    settings.latency = kLongestDelay;
  }
  // Out-of-range rates are clamped without a warning: 1.5 counts as 1.0.
  settings.fillRate = std::clamp(config.GetDouble(key("fill_rate"), settings.fillRate), 0.0, 1.0);
  settings.seed = static_cast<std::uint32_t>(config.GetInt(key("seed"), settings.seed));
  settings.failingUnits = config.GetStringList(key("failing_units"));
  settings.failingShowUnits = config.GetStringList(key("failing_show_units"));
  settings.initializeFails = config.GetBool(key("initialize_fails"), settings.initializeFails);
  settings.countdownSeconds =
      CardSeconds(config, key("countdown_seconds"), settings.countdownSeconds);
  settings.closeAfterSeconds =
      CardSeconds(config, key("close_after_seconds"), settings.closeAfterSeconds);
  return settings;
}

bool SimulatedAdSettings::IsFailingUnit(std::string_view unitId) const {
  return Contains(failingUnits, unitId);
}

bool SimulatedAdSettings::IsFailingShowUnit(std::string_view unitId) const {
  return Contains(failingShowUnits, unitId);
}

}  // namespace platform
