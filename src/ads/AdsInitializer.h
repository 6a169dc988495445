// AdsInitializer: starts the second ad network with the game id of the system it runs on and,
// once the network is ready, lets the facade show its interstitial video (canShowVideoAds)
// and has the video unit load its first ad.
//
// On the facade's object; the facade overwrites both game ids (and, in test builds, gives it
// the network's test game ids and test mode). The network answers on its thread: the answer
// only logs, sets canShowVideoAds and asks the video unit to load (which logs and calls the
// network), through a gate closed in OnDestroy; only the first result counts (OnceFlag).
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/CallbackGate.h"
#include "ads/VideoInterstitial.h"
#include "engine/Engine.h"
#include "platform/VideoAdNetwork.h"

namespace shelter {

class AdsInitializer : public Component {
 public:
  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = false;
  std::atomic<bool> canShowVideoAds{false};
  std::string _gameId;
  Ref<VideoInterstitial> videoInterstitial;

  void Start() override;
  void OnDestroy() override;

  void OnInitializationComplete();
  void OnInitializationFailed(platform::VideoInitError error, const std::string& message);

 private:
  std::shared_ptr<CallbackGate> gate_ = std::make_shared<CallbackGate>();
  VideoInterstitial* video_ = nullptr;  // the unit, for the network's thread (no Ref lookups)
};

}  // namespace shelter
