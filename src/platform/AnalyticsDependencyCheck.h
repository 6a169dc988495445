// AnalyticsDependencyCheck: the second analytics SDK's start-up check — are the services it
// needs present (and can missing ones be fixed)? — and its default app object.
//
// Owns: the contract only; SimulatedAnalyticsDependencyCheck is the one this game runs with.
// Depends on: nothing.
// Never: answers on the caller's thread: the completion runs on a worker thread, so it may only
// store a result or log.
// Design decision: the default app is an object the check's owner keeps for the whole run, so
// the game holds a plain pointer to it (atomic, written by the completion) and never frees it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class DependencyStatus { Available, Missing, UpdateRequired, Updating, Disabled, Invalid };

std::string_view ToString(DependencyStatus status);
// "available" and the other lower-case names of the configuration file; false when unknown.
bool ParseDependencyStatus(std::string_view text, DependencyStatus& status);

struct AnalyticsApp {
  std::string name;
};

class AnalyticsDependencyCheck {
 public:
  virtual ~AnalyticsDependencyCheck() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) = 0;
  // The SDK's default app; it lives as long as this object.
  virtual AnalyticsApp* DefaultInstance() = 0;
};

}  // namespace platform
