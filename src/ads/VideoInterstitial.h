// VideoInterstitial: the second network's interstitial video. It loads once the network is
// initialised (AdsInitializer calls LoadAd) and again at once after every failure to load or
// to show; a completed show starts no new load.
//
// On the facade's object; the facade calls ShowAd after its two-second overlay. The network's
// callbacks may run on its thread: they only log and call the network, through a gate closed
// in OnDestroy; each load takes one answer and each show one end, however often they come.
#pragma once

#include <memory>
#include <string>

#include "ads/CallbackGate.h"
#include "ads/OnceFlag.h"
#include "engine/Engine.h"
#include "platform/VideoAdNetwork.h"

namespace shelter {

class VideoInterstitial : public Component {
 public:
  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;

  void Awake() override;
  void OnDestroy() override;

  void LoadAd();
  void ShowAd();

  // The second network's listener callbacks.
  void OnAdLoaded(const std::string& adUnitId);
  void OnAdFailedToLoad(const std::string& adUnitId, platform::VideoLoadError error,
                        const std::string& message);
  void OnShowFailure(const std::string& adUnitId, platform::VideoShowError error,
                     const std::string& message);
  void OnShowStart(const std::string& adUnitId);
  void OnShowClick(const std::string& adUnitId);
  void OnShowComplete(const std::string& adUnitId, platform::VideoShowCompletion completion);

 private:
  template <typename Handler>
  auto Gated(const char* callback, Handler handler);
  template <typename Handler>
  auto GatedOnce(const char* callback, Handler handler, OnceFlag once);

  std::shared_ptr<CallbackGate> gate_ = std::make_shared<CallbackGate>();
  platform::VideoAdNetwork* network_ = nullptr;  // fetched in Awake, read from callbacks
};

}  // namespace shelter
