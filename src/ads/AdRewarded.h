// AdRewarded: the first network's rewarded ad in three tiers with the same fallback chain as
// the interstitial (high, medium, low, high, ...). An earned reward is only logged: the game
// grants nothing for it.
//
// On the facade's object; the facade hands it the high tier's id and the test flag (the low
// and medium ids are its own settings) and calls ShowRewardedVideo. Handlers may run on the
// network's thread: they only set the loaded flags, log and call the network. Each ad takes
// one answer to its load, one closing and one reward (OnceFlag), whatever the network repeats.
// Design decision (showing an ad spends it): ShowRewardedVideo clears the tier's loaded flag as
// it hands the ad over. A closed rewarded ad is not destroyed, so without this a later show
// would hand the network an ad it has already shown.
#pragma once

#include <atomic>
#include <string>

#include "ads/AdUnit.h"
#include "platform/AdNetwork.h"

namespace shelter {

class AdRewarded : public AdUnit {
 public:
  AdRewarded() : AdUnit("ads.test.rewarded") {}

  std::string rewardedId_lf;
  std::string rewardedId_mf;
  std::string rewardedId_hf;
  std::atomic<platform::AdHandle> rewardedAd_lf{};
  std::atomic<platform::AdHandle> rewardedAd_mf{};
  std::atomic<platform::AdHandle> rewardedAd_hf{};
  std::atomic<bool> adisLoaded_hf{false};
  std::atomic<bool> adisLoaded_mf{false};
  std::atomic<bool> adisLoaded_lf{false};
  bool TestAds = false;

  void ShowRewardedVideo();
  void RequestRewardedVideoAd_lf();
  void RequestRewardedVideoAd_mf();
  void RequestRewardedVideoAd_hf();

  void HandleRewardedAdLoaded_hf();
  void HandleRewardedAdFailedToLoad_hf(const platform::AdError& error);
  void HandleRewardedAdClosed_hf();
  void HandleUserEarnedReward_hf(const platform::AdReward& reward);
  void HandleRewardedAdLoaded_mf();
  void HandleRewardedAdFailedToLoad_mf(const platform::AdError& error);
  void HandleRewardedAdClosed_mf();
  void HandleUserEarnedReward_mf(const platform::AdReward& reward);
  void HandleRewardedAdLoaded_lf();
  void HandleRewardedAdFailedToLoad_lf(const platform::AdError& error);
  void HandleRewardedAdClosed_lf();
  void HandleUserEarnedReward_lf(const platform::AdReward& reward);

 private:
  using Handler = void (AdRewarded::*)();
  using FailureHandler = void (AdRewarded::*)(const platform::AdError&);
  using RewardHandler = void (AdRewarded::*)(const platform::AdReward&);

  void Request(const std::string& unitId, std::atomic<platform::AdHandle>& ad,
               std::atomic<bool>& loaded, Handler onLoaded, FailureHandler onFailed,
               RewardHandler onReward, Handler onClosed);
  static void LogReward(const platform::AdReward& reward);
};

}  // namespace shelter
