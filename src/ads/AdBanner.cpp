/*
 * Replaces the banner view on each request: the old one is destroyed, a new one is created at the
 * flagged position, then subscribed and loaded. Showing waits for the loaded handler, which acts
 * only while canShowBanner is set; a failed load or DestroyBanner clears it.
 */
#include "ads/AdBanner.h"

namespace shelter {

void AdBanner::ShowBanner() {
  canShowBanner = true;
  RequestBanner();
}

void AdBanner::RequestBanner() {
  const std::string& id = TestAds ? TestUnitId() : bannerId;
  // The exchange reads and empties the slot in one step, so two callers cannot both destroy the
  // same handle.
  if (const platform::AdHandle old = bannerView.exchange(platform::AdHandle{})) {
    Network().Destroy(old);
    canShowBanner = false;
  }
  const platform::AdHandle created =
      Network().CreateBannerView(id, platform::kBannerAdSize, CurrentPosition());
  // Stored before Load, because the loaded handler takes the view to show from bannerView.
  bannerView = created;
  Network().Subscribe(created,
                      platform::AdEvents{
                          .loaded = Gated("HandleOnAdLoaded", [this] { HandleOnAdLoaded(); }),
                          .failedToLoad = Gated<const platform::AdError&>(
                              "HandleOnAdFailedToLoad",
                              [this](const platform::AdError& e) { HandleOnAdFailedToLoad(e); }),
                      });
  Network().Load(created, platform::AdRequest{});
  canShowBanner = true;
}

void AdBanner::DestroyBanner() {
  if (const platform::AdHandle old = bannerView.exchange(platform::AdHandle{})) {
    Network().Destroy(old);
    canShowBanner = false;
  }
}

void AdBanner::HandleOnAdLoaded() {
  if (canShowBanner) Network().Show(bannerView);
}

void AdBanner::HandleOnAdFailedToLoad(const platform::AdError&) { canShowBanner = false; }

// With BottomCenter and TopLeft both set, the second test returns Bottom and TopLeft is never
// looked at.
platform::AdPosition AdBanner::CurrentPosition() const {
  if (TopCenter) return platform::AdPosition::Top;
  if (BottomCenter) return platform::AdPosition::Bottom;
  if (TopLeft) return platform::AdPosition::TopLeft;
  if (TopRight) return platform::AdPosition::TopRight;
  if (BottomLeft) return platform::AdPosition::BottomLeft;
  if (BottomRight) return platform::AdPosition::BottomRight;
  return platform::AdPosition::Top;
}

}  // namespace shelter
