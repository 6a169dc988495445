// SimulatedAnalyticsDependencyCheck: the analytics SDK's dependency check, answered locally
// with a configured status ("available" unless `analytics.dependency_status` says otherwise).
//
// Owns: the status, the default app object, the worker thread that completes checks.
// Depends on: DelayedWorker, Config.
// Never: completes on the caller's thread, nor after it is destroyed (pending completions are
// dropped when its worker stops).
// Design decision: the check answers on the worker without a delay: there is nothing to wait
// for, and the game must not rely on the answer coming before or after anything else.
#pragma once

#include "platform/AnalyticsDependencyCheck.h"
#include "platform/DelayedWorker.h"

namespace platform {

class Config;

class SimulatedAnalyticsDependencyCheck final : public AnalyticsDependencyCheck {
 public:
  explicit SimulatedAnalyticsDependencyCheck(DependencyStatus status = DependencyStatus::Available);
  // Reads analytics.dependency_status; an unknown value logs an error and reads as Invalid.
  static DependencyStatus StatusFromConfig(const Config& config);
  ~SimulatedAnalyticsDependencyCheck() override;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) override;
  AnalyticsApp* DefaultInstance() override { return &app_; }

  bool WaitIdle(DelayedWorker::Clock::duration timeout) { return worker_.WaitIdle(timeout); }

 private:
  const DependencyStatus status_;
  AnalyticsApp app_{"[DEFAULT]"};
  DelayedWorker worker_;  // last: stopped first
};

}  // namespace platform
