/*
 * Runs three banner tiers through one shared set of helpers, each tier being an id, an atomic view
 * handle and an atomic showing flag passed by reference. A request clears what is showing, then
 * creates, subscribes and loads a view; the tier's loaded handler shows it if the flag still
 * stands. A failed load clears only the flag and leaves the handle in its slot.
 */
#include "ads/AdBannerCustom.h"

namespace shelter {

void AdBannerCustom::ShowCustomBanner() { RequestCustomBanner(); }

void AdBannerCustom::RequestCustomBanner() {
  DestroyCustomBanner();
  // Right after DestroyCustomBanner every flag is clear, so this is the low tier.
  if (!showingBanner_lf) {
    RequestBanner_lf();
  } else if (!showingBanner_mf) {
    RequestBanner_mf();
  } else if (!showingBanner_hf) {
    RequestBanner_hf();
  }
}

// The early return covers the case of no view in any tier. Otherwise each tier decides by its own
// flag, so a tier that is not showing is passed over.
void AdBannerCustom::DestroyCustomBanner() {
  if (!customBannerView_lf.load() && !customBannerView_mf.load() && !customBannerView_hf.load()) {
    return;
  }
  DestroyIfShowing(customBannerView_hf, showingBanner_hf);
  DestroyIfShowing(customBannerView_mf, showingBanner_mf);
  DestroyIfShowing(customBannerView_lf, showingBanner_lf);
}

// A view whose load failed (flag already clear) is left for the next request of its tier.
void AdBannerCustom::DestroyIfShowing(std::atomic<platform::AdHandle>& view,
                                      std::atomic<bool>& showing) {
  // The flag is cleared before the view is destroyed, so a loaded handler that checks it from then
  // on does not call Show.
  if (!showing.exchange(false)) return;
  if (const platform::AdHandle old = view.exchange(platform::AdHandle{})) Network().Destroy(old);
}

void AdBannerCustom::RequestBanner_lf() {
  Request(customBannerId_lf, customBannerView_lf, showingBanner_lf,
          &AdBannerCustom::HandleOnAdLoaded_lf, &AdBannerCustom::HandleOnAdFailedToLoad__lf);
}

void AdBannerCustom::RequestBanner_mf() {
  Request(customBannerId_mf, customBannerView_mf, showingBanner_mf,
          &AdBannerCustom::HandleOnAdLoaded_mf, &AdBannerCustom::HandleOnAdFailedToLoad__mf);
}

void AdBannerCustom::RequestBanner_hf() {
  Request(customBannerId_hf, customBannerView_hf, showingBanner_hf,
          &AdBannerCustom::HandleOnAdLoaded_hf, &AdBannerCustom::HandleOnAdFailedToLoad__hf);
}

// Common path of the three tiers; the two member pointers bind the network's events to the
// handlers of the tier whose view and flag were passed in.
void AdBannerCustom::Request(const std::string& unitId, std::atomic<platform::AdHandle>& view,
                             std::atomic<bool>& showing, Handler onLoaded,
                             FailureHandler onFailed) {
  // Also collects a view left by a failed load: if the low tier failed, its flag is false and
  // DestroyCustomBanner skips it, but its handle is still here and is destroyed before the slot is
  // reused.
  if (const platform::AdHandle old = view.exchange(platform::AdHandle{})) {
    Network().Destroy(old);
    showing = false;
  }
  // In test mode the three tiers share one test id, so the tier's own id is ignored.
  const std::string& id = TestAds ? TestUnitId() : unitId;
  const platform::AdHandle created = Network().CreateBannerView(
      id, platform::kMediumRectangleAdSize, platform::AdPosition::TopLeft);
  // The slot must be filled before Load, since the loaded handler passes its content to Show.
  view = created;
  Network().Subscribe(
      created, platform::AdEvents{
                   .loaded = Gated("HandleOnAdLoaded", [this, onLoaded] { (this->*onLoaded)(); }),
                   .failedToLoad = Gated<const platform::AdError&>(
                       "HandleOnAdFailedToLoad",
                       [this, onFailed](const platform::AdError& e) { (this->*onFailed)(e); }),
               });
  Network().Load(created, platform::AdRequest{});
  showing = true;
}

void AdBannerCustom::ShowIfWanted(std::atomic<platform::AdHandle>& view,
                                  std::atomic<bool>& showing) {
  // False once the banner was removed or its load failed, in which case a loaded event has no
  // effect.
  if (showing) Network().Show(view);
}

void AdBannerCustom::HandleOnAdLoaded_lf() { ShowIfWanted(customBannerView_lf, showingBanner_lf); }
void AdBannerCustom::HandleOnAdLoaded_mf() { ShowIfWanted(customBannerView_mf, showingBanner_mf); }
void AdBannerCustom::HandleOnAdLoaded_hf() { ShowIfWanted(customBannerView_hf, showingBanner_hf); }

void AdBannerCustom::HandleOnAdFailedToLoad__lf(const platform::AdError&) {
  showingBanner_lf = false;
}
void AdBannerCustom::HandleOnAdFailedToLoad__mf(const platform::AdError&) {
  showingBanner_mf = false;
}
void AdBannerCustom::HandleOnAdFailedToLoad__hf(const platform::AdError&) {
  showingBanner_hf = false;
}

}  // namespace shelter
