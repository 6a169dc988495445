// AdBanner: the first network's standard banner (320 x 50) at a screen position chosen by
// position flags.
//
// On the facade's object; the facade hands it the id, the test flag and the position flags
// (only ever set, never cleared), sets canShowBanner and calls RequestBanner, destroys its view
// and moves it. The handlers may run on the network's thread: they only read and clear
// canShowBanner and call the network.
// Precedence when a banner is created: TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft,
// BottomRight — the first flag set wins (no flag set: top).
#pragma once

#include <atomic>
#include <string>

#include "ads/AdUnit.h"
#include "platform/AdNetwork.h"

namespace shelter {

class AdBanner : public AdUnit {
 public:
  AdBanner() : AdUnit("ads.test.banner") {}

  std::string bannerId;
  std::atomic<platform::AdHandle> bannerView{};
  bool showingBanner = false;
  bool TestAds = false;
  bool TopCenter = false;
  bool TopLeft = false;
  bool TopRight = false;
  bool BottomCenter = false;
  bool BottomRight = false;
  bool BottomLeft = false;
  std::atomic<bool> canShowBanner{false};

  void ShowBanner();
  void RequestBanner();
  void DestroyBanner();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const platform::AdError& error);

  // The screen position a banner created now would take.
  platform::AdPosition CurrentPosition() const;
};

}  // namespace shelter
