/*
 * Runs the dependency check and stores the default app on Available; any other status is logged
 * and app stays null.
 */
#include "ads/AnalyticsBootstrap.h"

#include "ads/AdServices.h"

namespace shelter {

void AnalyticsBootstrap::Start() {
  platform::AnalyticsDependencyCheck& check = AdServices::Of(world()).dependencyCheck();
  // The callback keeps a reference to the check, so that service must outlive the pending answer.
  check.CheckAndFixDependenciesAsync(CallbackGate::Wrap<platform::DependencyStatus>(
      gate_, [this, &check](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
          app = check.DefaultInstance();
        } else {
          platform::Log::Error("Could not resolve all analytics dependencies: " +
                               std::string(platform::ToString(status)));
        }
      }));
}

void AnalyticsBootstrap::OnDestroy() { gate_->Close(); }

}  // namespace shelter
