/*
 * Registers the component and logs name and number joined without a separator: "Restart" and 12
 * give "Restart12".
 */
#include "ads/AnalyticsManager.h"

#include "ads/AdServices.h"
#include "platform/AnalyticsService.h"

namespace shelter {

void AnalyticsManager::Start() { instance = this; }

void AnalyticsManager::GameAnalyticsEvent(const std::string& name, int levelNumber) {
  AdServices::Of(world()).analytics().LogEvent(name + std::to_string(levelNumber));
}

}  // namespace shelter
