// AdInterstitial: the first network's full-screen interstitial in three tiers (low _lf,
// medium _mf, high _hf), each with its own unit id and ad, and a fallback chain on load
// failures (high, medium, low, high, ... without pause or limit).
//
// On the facade's object; the facade hands it the ids and the test flag and calls
// ShowInterstitial. The handlers may run on the network's thread: they only set the loaded
// flags and call the network. Each ad takes one answer to its load and one closing (OnceFlag),
// so a network that repeats an event cannot fork the chain.
// Design decision (showing an ad spends it): ShowInterstitial clears the tier's loaded flag as
// it hands the ad to the network, so an ad that was shown — and destroyed once closed — is
// never shown again; a later show with nothing loaded requests the high tier instead.
#pragma once

#include <atomic>
#include <string>

#include "ads/AdUnit.h"
#include "platform/AdNetwork.h"

namespace shelter {

class AdInterstitial : public AdUnit {
 public:
  AdInterstitial() : AdUnit("ads.test.interstitial") {}

  std::string interstitialId_lf;
  std::string interstitialId_mf;
  std::string interstitialId_hf;
  std::atomic<platform::AdHandle> interstitial_lf{};
  std::atomic<platform::AdHandle> interstitial_mf{};
  std::atomic<platform::AdHandle> interstitial_hf{};
  std::atomic<bool> adisLoaded_lf{false};
  std::atomic<bool> adisLoaded_mf{false};
  std::atomic<bool> adisLoaded_hf{false};
  bool TestAds = false;

  void ShowInterstitial();
  void RequestInterstitial_lf();
  void RequestInterstitial_mf();
  void RequestInterstitial_hf();

  void HandleOnAdLoaded_lf();
  void HandleOnAdFailedToLoad_lf(const platform::AdError& error);
  void HandleOnAdClosed_lf();
  void HandleOnAdLoaded_mf();
  void HandleOnAdFailedToLoad_mf(const platform::AdError& error);
  void HandleOnAdClosed_mf();
  void HandleOnAdLoaded_hf();
  void HandleOnAdFailedToLoad_hf(const platform::AdError& error);
  void HandleOnAdClosed_hf();

 private:
  using Handler = void (AdInterstitial::*)();
  using FailureHandler = void (AdInterstitial::*)(const platform::AdError&);

  void Request(const std::string& unitId, std::atomic<platform::AdHandle>& ad,
               std::atomic<bool>& loaded, Handler onLoaded, FailureHandler onFailed,
               Handler onClosed);
  void Close(std::atomic<platform::AdHandle>& ad);
};

}  // namespace shelter
