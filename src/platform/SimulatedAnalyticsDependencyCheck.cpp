/*
 * Answers a dependency check with a status fixed at construction. One table links each status to
 * its configured key and its logged name: StatusFromConfig goes from key to status through
 * ParseDependencyStatus, and ToString goes from status to name. CheckAndFixDependenciesAsync then
 * hands the stored status to the caller's callback on the worker thread.
 */
#include "platform/SimulatedAnalyticsDependencyCheck.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Config.h"
#include "platform/Log.h"

namespace platform {
namespace {

struct StatusName {
  DependencyStatus status;
  std::string_view name;  // as logged
  std::string_view key;   // as configured
};

// Both lookups scan this table, so the order is free. A status left out here would be logged as
// "Unknown" and could not be configured.
constexpr std::array<StatusName, 6> kStatusNames{{
    {DependencyStatus::Available, "Available", "available"},
    {DependencyStatus::Missing, "Missing", "missing"},
    {DependencyStatus::UpdateRequired, "UpdateRequired", "update_required"},
    {DependencyStatus::Updating, "Updating", "updating"},
    {DependencyStatus::Disabled, "Disabled", "disabled"},
    {DependencyStatus::Invalid, "Invalid", "invalid"},
}};

}  // namespace

std::string_view ToString(DependencyStatus status) {
  for (const StatusName& entry : kStatusNames) {
    if (entry.status == status) return entry.name;
  }
  return "Unknown";
}

// Only the key column is matched, case included: "updating" parses, "Updating" does not. On
// failure status keeps the value it had.
bool ParseDependencyStatus(std::string_view text, DependencyStatus& status) {
  for (const StatusName& entry : kStatusNames) {
    if (entry.key == text) {
      status = entry.status;
      return true;
    }
  }
  return false;
}

SimulatedAnalyticsDependencyCheck::SimulatedAnalyticsDependencyCheck(DependencyStatus status)
    : status_(status) {}

SimulatedAnalyticsDependencyCheck::~SimulatedAnalyticsDependencyCheck() { worker_.Stop(); }

DependencyStatus SimulatedAnalyticsDependencyCheck::StatusFromConfig(const Config& config) {
  const std::string text = config.GetString("analytics.dependency_status", "available");
  DependencyStatus status = DependencyStatus::Available;
  if (!ParseDependencyStatus(text, status)) {
    Log::Errorf(
        "{}: analytics.dependency_status '{}' is not one of available, missing, "
        "update_required, updating, disabled, invalid",
        config.name(), text);
    // After a failed parse status still holds Available, so Invalid is returned explicitly.
    return DependencyStatus::Invalid;
  }
  return status;
}

void SimulatedAnalyticsDependencyCheck::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> onComplete) {
  // Calling an empty std::function would throw on the worker thread.
  if (!onComplete) return;
  worker_.Post(DelayedWorker::Clock::duration::zero(),
               [status = status_, onComplete = std::move(onComplete)] { onComplete(status); });
}

}  // namespace platform
