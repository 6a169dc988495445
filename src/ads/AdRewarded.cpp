/*
 * Runs the rewarded ad's cycle of request, load, show and closing for three tiers through one
 * shared Request. The per-tier methods only choose which id, handle, flag and handlers take part.
 * Load results feed the flags that ShowRewardedVideo spends, while failures and closings lead
 * straight to another request, so once started the cycle keeps itself going without further calls.
 * The reward event stands outside that cycle and changes no state.
 */
#include "ads/AdRewarded.h"

#include "ads/OnceFlag.h"

namespace shelter {

// Tiers are tried from hf down to lf, and only the one shown loses its flag. When none is ready
// the call displays nothing: it starts a load whose ad has to wait for a later call.
void AdRewarded::ShowRewardedVideo() {
  if (adisLoaded_hf.exchange(false)) {
    Network().Show(rewardedAd_hf);
  } else if (adisLoaded_mf.exchange(false)) {
    Network().Show(rewardedAd_mf);
  } else if (adisLoaded_lf.exchange(false)) {
    Network().Show(rewardedAd_lf);
  } else {
    RequestRewardedVideoAd_hf();
  }
}

void AdRewarded::RequestRewardedVideoAd_lf() {
  Request(rewardedId_lf, rewardedAd_lf, adisLoaded_lf, &AdRewarded::HandleRewardedAdLoaded_lf,
          &AdRewarded::HandleRewardedAdFailedToLoad_lf, &AdRewarded::HandleUserEarnedReward_lf,
          &AdRewarded::HandleRewardedAdClosed_lf);
}

void AdRewarded::RequestRewardedVideoAd_mf() {
  Request(rewardedId_mf, rewardedAd_mf, adisLoaded_mf, &AdRewarded::HandleRewardedAdLoaded_mf,
          &AdRewarded::HandleRewardedAdFailedToLoad_mf, &AdRewarded::HandleUserEarnedReward_mf,
          &AdRewarded::HandleRewardedAdClosed_mf);
}

void AdRewarded::RequestRewardedVideoAd_hf() {
  Request(rewardedId_hf, rewardedAd_hf, adisLoaded_hf, &AdRewarded::HandleRewardedAdLoaded_hf,
          &AdRewarded::HandleRewardedAdFailedToLoad_hf, &AdRewarded::HandleUserEarnedReward_hf,
          &AdRewarded::HandleRewardedAdClosed_hf);
}

void AdRewarded::Request(const std::string& unitId, std::atomic<platform::AdHandle>& ad,
                         std::atomic<bool>& loaded, Handler onLoaded, FailureHandler onFailed,
                         RewardHandler onReward, Handler onClosed) {
  // Must come before the new handle is stored, so that a show cannot pair a flag left from the
  // earlier ad with one that is still loading.
  loaded = false;
  // With test ads on, all three tiers ask for the same unit, so a fallback then changes the handle
  // and flag in use but not the id.
  const std::string& id = TestAds ? TestUnitId() : unitId;
  const platform::AdHandle created = Network().CreateRewarded(id);
  // The handle is in place before loading starts, since the answer may arrive on another thread
  // and make the tier showable at once.
  ad = created;
  // One answer to the load, one closing and one reward per ad, however often the network
  // sends them.
  const OnceFlag answer;
  const OnceFlag closing;
  // Closing and reward have separate flags, so both get through for one ad in whichever order they
  // arrive. The two load outcomes share a flag instead: the first to come decides, and the other
  // is dropped.
  const OnceFlag reward;
  Network().Subscribe(
      created,
      platform::AdEvents{
          .loaded = Gated("HandleRewardedAdLoaded",
                          answer.Guard([this, onLoaded] { (this->*onLoaded)(); })),
          .failedToLoad = Gated<const platform::AdError&>(
              "HandleRewardedAdFailedToLoad",
              answer.Guard([this, onFailed](const platform::AdError& e) { (this->*onFailed)(e); })),
          .closed = Gated("HandleRewardedAdClosed",
                          closing.Guard([this, onClosed] { (this->*onClosed)(); })),
          .userEarnedReward = Gated<const platform::AdReward&>(
              "HandleUserEarnedReward", reward.Guard([this, onReward](const platform::AdReward& r) {
                (this->*onReward)(r);
              })),
      });
  // Loading comes last, after the handlers are attached, so that even an immediate answer is
  // heard.
  Network().Load(created, platform::AdRequest{});
}

void AdRewarded::LogReward(const platform::AdReward& reward) {
  platform::Log::Infof("HandleRewardedAdRewarded event received for {} {}", reward.amount,
                       reward.type);
}

void AdRewarded::HandleRewardedAdLoaded_hf() { adisLoaded_hf = true; }
void AdRewarded::HandleRewardedAdLoaded_mf() { adisLoaded_mf = true; }
void AdRewarded::HandleRewardedAdLoaded_lf() { adisLoaded_lf = true; }

void AdRewarded::HandleRewardedAdFailedToLoad_hf(const platform::AdError&) {
  RequestRewardedVideoAd_mf();
}
void AdRewarded::HandleRewardedAdFailedToLoad_mf(const platform::AdError&) {
  RequestRewardedVideoAd_lf();
}
void AdRewarded::HandleRewardedAdFailedToLoad_lf(const platform::AdError&) {
  RequestRewardedVideoAd_hf();
}

// A closed rewarded ad is left as it is (not destroyed); loading starts again at the top.
void AdRewarded::HandleRewardedAdClosed_hf() { RequestRewardedVideoAd_hf(); }
// Starting again at hf leaves the other flags alone: if mf closes while lf is loaded, lf can still
// be shown until it is requested anew.
void AdRewarded::HandleRewardedAdClosed_mf() { RequestRewardedVideoAd_hf(); }
void AdRewarded::HandleRewardedAdClosed_lf() { RequestRewardedVideoAd_hf(); }

void AdRewarded::HandleUserEarnedReward_hf(const platform::AdReward& reward) { LogReward(reward); }
void AdRewarded::HandleUserEarnedReward_mf(const platform::AdReward& reward) { LogReward(reward); }
void AdRewarded::HandleUserEarnedReward_lf(const platform::AdReward& reward) { LogReward(reward); }

}  // namespace shelter
