#include "platform/SimulatedAdSettings.h"

#include <algorithm>

#include "platform/Config.h"
#include "platform/Log.h"

namespace platform {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

SimulatedAdSettings SimulatedAdSettings::FromConfig(const Config& config,
                                                    std::string_view section) {
  const std::string prefix = std::string(section) + ".";
  const auto key = [&prefix](std::string_view name) { return prefix + std::string(name); };
  SimulatedAdSettings settings;
  const std::int64_t latencyMs = config.GetInt(key("latency_ms"), settings.latency.count());
  settings.latency = std::chrono::milliseconds(latencyMs);
  if (settings.latency < kMinimumLatency) {
    Log::Warningf("{}: {} = {} is below {} ms; using {} ms", config.name(), key("latency_ms"),
                  latencyMs, kMinimumLatency.count(), kMinimumLatency.count());
    settings.latency = kMinimumLatency;
  }
  settings.fillRate = std::clamp(config.GetDouble(key("fill_rate"), settings.fillRate), 0.0, 1.0);
  settings.seed = static_cast<std::uint32_t>(config.GetInt(key("seed"), settings.seed));
  settings.failingUnits = config.GetStringList(key("failing_units"));
  settings.failingShowUnits = config.GetStringList(key("failing_show_units"));
  settings.initializeFails = config.GetBool(key("initialize_fails"), settings.initializeFails);
  settings.countdownSeconds =
      std::max(0.0, config.GetDouble(key("countdown_seconds"), settings.countdownSeconds));
  settings.closeAfterSeconds =
      std::max(0.0, config.GetDouble(key("close_after_seconds"), settings.closeAfterSeconds));
  return settings;
}

bool SimulatedAdSettings::IsFailingUnit(std::string_view unitId) const {
  return Contains(failingUnits, unitId);
}

bool SimulatedAdSettings::IsFailingShowUnit(std::string_view unitId) const {
  return Contains(failingShowUnits, unitId);
}

}  // namespace platform
