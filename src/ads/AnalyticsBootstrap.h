// AnalyticsBootstrap: prepares the second analytics SDK when it starts — runs the SDK's
// dependency check and keeps the SDK's default app when everything is available. The game
// sends no events through this SDK.
//
// A scene component with no operations. The check completes on a worker thread; its
// continuation only stores app (atomic) or logs, through a gate closed in OnDestroy.
#pragma once

#include <atomic>
#include <memory>

#include "ads/CallbackGate.h"
#include "engine/Engine.h"
#include "platform/AnalyticsDependencyCheck.h"

namespace shelter {

class AnalyticsBootstrap : public Component {
 public:
  // Empty until the dependency check reports "available"; owned by the check's service.
  std::atomic<platform::AnalyticsApp*> app{nullptr};

  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<CallbackGate> gate_ = std::make_shared<CallbackGate>();
};

}  // namespace shelter
