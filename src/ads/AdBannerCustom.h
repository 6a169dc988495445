// AdBannerCustom: the first network's medium-rectangle banner (300 x 250, top left) shown on the
// loading screen, in three tiers. A request always starts afresh: the shown rectangle is
// destroyed and a new low-tier one requested; a failed load is not retried at another tier.
//
// On the facade's object; the facade hands it the ids and the test flag and calls
// RequestCustomBanner and DestroyCustomBanner. Handlers may run on the network's thread: they
// only read and clear the showing flags and call the network.
#pragma once

#include <atomic>
#include <string>

#include "ads/AdUnit.h"
#include "platform/AdNetwork.h"

namespace shelter {

class AdBannerCustom : public AdUnit {
 public:
  AdBannerCustom() : AdUnit("ads.test.medium_rectangle") {}

  std::string customBannerId_lf;
  std::string customBannerId_mf;
  std::string customBannerId_hf;
  std::atomic<platform::AdHandle> customBannerView_lf{};
  std::atomic<platform::AdHandle> customBannerView_mf{};
  std::atomic<platform::AdHandle> customBannerView_hf{};
  // A banner of the tier has been requested and not removed or failed.
  std::atomic<bool> showingBanner_lf{false};
  std::atomic<bool> showingBanner_mf{false};
  std::atomic<bool> showingBanner_hf{false};
  bool TestAds = false;

  void ShowCustomBanner();
  void RequestCustomBanner();
  void DestroyCustomBanner();
  void RequestBanner_lf();
  void RequestBanner_mf();
  void RequestBanner_hf();

  void HandleOnAdLoaded_lf();
  void HandleOnAdLoaded_mf();
  void HandleOnAdLoaded_hf();
  void HandleOnAdFailedToLoad__lf(const platform::AdError& error);
  void HandleOnAdFailedToLoad__mf(const platform::AdError& error);
  void HandleOnAdFailedToLoad__hf(const platform::AdError& error);

 private:
  using Handler = void (AdBannerCustom::*)();
  using FailureHandler = void (AdBannerCustom::*)(const platform::AdError&);

  void Request(const std::string& unitId, std::atomic<platform::AdHandle>& view,
               std::atomic<bool>& showing, Handler onLoaded, FailureHandler onFailed);
  void ShowIfWanted(std::atomic<platform::AdHandle>& view, std::atomic<bool>& showing);
  void DestroyIfShowing(std::atomic<platform::AdHandle>& view, std::atomic<bool>& showing);
};

}  // namespace shelter
