// AdUnit: what the first network's ad units share — the network they talk to, the network's
// published test unit of their format, and the gate that keeps the network's callbacks from
// reaching a unit that is gone.
//
// Used by AdBanner, AdBannerCustom, AdInterstitial and AdRewarded (one object with the facade).
// Their event handlers may run on the network's thread: they only set atomic flags and call the
// network, and they reach the unit through Gated(...), closed in OnDestroy.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ads/CallbackGate.h"
#include "engine/Engine.h"

namespace platform {
class AdNetwork;
}  // namespace platform

namespace shelter {

class AdUnit : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 protected:
  // `testUnitKey` is the configuration key of the published test unit ("ads.test.banner").
  explicit AdUnit(const char* testUnitKey) : testUnitKey_(testUnitKey) {}

  // Both are fetched in Awake, on the main loop, and only read afterwards, so a handler on the
  // network's thread may use them.
  platform::AdNetwork& Network() const;  // MissingReference before Awake
  const std::string& TestUnitId() const { return testUnitId_; }

  template <typename... Args, typename F>
  auto Gated(const char* callback, F handler) {
    return CallbackGate::Wrap<Args...>(gate_, [this, callback, handler](Args... args) {
      Guarded(callback, [&] { handler(args...); });
    });
  }

 private:
  const char* testUnitKey_;
  std::shared_ptr<CallbackGate> gate_ = std::make_shared<CallbackGate>();
  platform::AdNetwork* network_ = nullptr;
  std::string testUnitId_;
};

}  // namespace shelter
