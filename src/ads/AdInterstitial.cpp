/*
 * Each tier's request only binds that tier's id, handle, flag and handlers and hands them to
 * Request, which does the creating, subscribing and loading. The network's answer then comes back
 * through those handlers: a load marks the tier for ShowInterstitial to spend, a failure asks for
 * the next tier, and a closing destroys the ad and starts again at hf. Nothing is displayed on
 * arrival; an ad waits until ShowInterstitial is called.
 */
#include "ads/AdInterstitial.h"

#include "ads/OnceFlag.h"

namespace shelter {

// The best loaded tier wins and the others keep their flags: with mf and lf loaded, this call
// shows mf, and lf stays ready for a later one.
void AdInterstitial::ShowInterstitial() {
  // exchange: the flag is checked and cleared in one step, so a tier is never shown twice.
  if (adisLoaded_hf.exchange(false)) {
    Network().Show(interstitial_hf);
  } else if (adisLoaded_mf.exchange(false)) {
    Network().Show(interstitial_mf);
  } else if (adisLoaded_lf.exchange(false)) {
    Network().Show(interstitial_lf);
  } else {
    RequestInterstitial_hf();
  }
}

void AdInterstitial::RequestInterstitial_lf() {
  Request(interstitialId_lf, interstitial_lf, adisLoaded_lf, &AdInterstitial::HandleOnAdLoaded_lf,
          &AdInterstitial::HandleOnAdFailedToLoad_lf, &AdInterstitial::HandleOnAdClosed_lf);
}

void AdInterstitial::RequestInterstitial_mf() {
  Request(interstitialId_mf, interstitial_mf, adisLoaded_mf, &AdInterstitial::HandleOnAdLoaded_mf,
          &AdInterstitial::HandleOnAdFailedToLoad_mf, &AdInterstitial::HandleOnAdClosed_mf);
}

void AdInterstitial::RequestInterstitial_hf() {
  Request(interstitialId_hf, interstitial_hf, adisLoaded_hf, &AdInterstitial::HandleOnAdLoaded_hf,
          &AdInterstitial::HandleOnAdFailedToLoad_hf, &AdInterstitial::HandleOnAdClosed_hf);
}

void AdInterstitial::Request(const std::string& unitId, std::atomic<platform::AdHandle>& ad,
                             std::atomic<bool>& loaded, Handler onLoaded, FailureHandler onFailed,
                             Handler onClosed) {
  // Cleared before the handle changes; otherwise a show in between could spend the old ad's flag
  // on a new ad that has not loaded.
  loaded = false;
  const std::string& id = TestAds ? TestUnitId() : unitId;
  // The tier's earlier ad is replaced, not destroyed.
  const platform::AdHandle created = Network().CreateInterstitial(id);
  // Stored before Load, because the loaded handler may set the flag from another thread and a show
  // then reads this handle.
  ad = created;
  // One answer to the load and one closing count, however often the network sends them.
  const OnceFlag answer;
  // Kept apart from the load's flag, which is already used up by the time a loaded ad closes.
  const OnceFlag closing;
  Network().Subscribe(
      created,
      platform::AdEvents{
          .loaded =
              Gated("HandleOnAdLoaded", answer.Guard([this, onLoaded] { (this->*onLoaded)(); })),
          .failedToLoad = Gated<const platform::AdError&>(
              "HandleOnAdFailedToLoad",
              answer.Guard([this, onFailed](const platform::AdError& e) { (this->*onFailed)(e); })),
          .closed =
              Gated("HandleOnAdClosed", closing.Guard([this, onClosed] { (this->*onClosed)(); })),
      });
  Network().Load(created, platform::AdRequest{});
}

// The exchange empties the slot as it takes the handle, so no later reader finds the destroyed ad
// there.
void AdInterstitial::Close(std::atomic<platform::AdHandle>& ad) {
  Network().Destroy(ad.exchange(platform::AdHandle{}));
  RequestInterstitial_hf();
}

void AdInterstitial::HandleOnAdLoaded_lf() { adisLoaded_lf = true; }
void AdInterstitial::HandleOnAdLoaded_mf() { adisLoaded_mf = true; }
void AdInterstitial::HandleOnAdLoaded_hf() { adisLoaded_hf = true; }

void AdInterstitial::HandleOnAdFailedToLoad_hf(const platform::AdError&) {
  RequestInterstitial_mf();
}
void AdInterstitial::HandleOnAdFailedToLoad_mf(const platform::AdError&) {
  RequestInterstitial_lf();
}
void AdInterstitial::HandleOnAdFailedToLoad_lf(const platform::AdError&) {
  RequestInterstitial_hf();
}

void AdInterstitial::HandleOnAdClosed_lf() { Close(interstitial_lf); }
void AdInterstitial::HandleOnAdClosed_mf() { Close(interstitial_mf); }
void AdInterstitial::HandleOnAdClosed_hf() { Close(interstitial_hf); }

}  // namespace shelter
