// AdsManager: the one entry point for advertising. The rest of the game calls its show and
// destroy operations at fixed points (menu choices, level buttons, the loading screen, resume).
//
// Sits on one object with the ad units (AdBanner, AdBannerCustom, AdInterstitial, AdRewarded,
// VideoInterstitial) and AdsInitializer. At creation it registers itself as instance, finds
// the units, hands them their ids, switches everything to the test units in a test build and
// places the standard banner; when it starts it initialises the first network (a failure
// clears adsLoaded for the run) and has its ANRHandler look at the watchdog.
// Before an interstitial of either network the overlay adLoadingBG reads "Ad is loading. Please
// Wait..." for two seconds of real time, then "Please Wait..." until adLoadingCanvas hides it
// five seconds after it appeared. Everything here runs on the main loop.
#pragma once

#include <string>

#include "ads/ANRHandler.h"
#include "ads/AdBanner.h"
#include "ads/AdBannerCustom.h"
#include "ads/AdInterstitial.h"
#include "ads/AdRewarded.h"
#include "ads/AdsInitializer.h"
#include "ads/VideoInterstitial.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace shelter {

enum class AdsType { TestAds = 0, LiveAds = 1 };

enum class BannerPosition {
  TopCenter = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomCenter = 3,
  BottomLeft = 4,
  BottomRight = 5
};

class AdsManager : public Component {
 public:
  static constexpr double kOverlayFirstTextSeconds = 2.0;
  static constexpr const char* kLoadingText = "Ad is loading. Please Wait...";
  static constexpr const char* kWaitText = "Please Wait...";

  static inline Ref<AdsManager> instance;

  AdsManager();

  ANRHandler handler;
  bool adsLoaded = true;
  AdsType adsType = AdsType::TestAds;
  BannerPosition bannerPosition = BannerPosition::TopCenter;
  Ref<AdInterstitial> adInterstitial;
  Ref<AdBanner> adBanner;
  Ref<AdBannerCustom> adBannerCustom;
  Ref<AdRewarded> adRewarded;
  Ref<AdsInitializer> adsInitializer;
  Ref<VideoInterstitial> videoInterstitial;
  std::string VideoAdsID;
  std::string InterstitialID_LF;
  std::string InterstitialID_MF;
  std::string InterstitialID_HF;
  std::string BannerID;
  std::string CustomNativeBannerID_LF;
  std::string CustomNativeBannerID_MF;
  std::string CustomNativeBannerID_HF;
  std::string RewardedID;
  Ref<GameObject> adLoadingBG;

  void Awake() override;
  void Start() override;

  void _ShowInterstitialAd();
  void _ShowVideoAd();
  void _ShowRewardedAd();
  void _ShowBannerAd();
  void _DestroyBannerAd();
  void _ShowCustomBanner();
  void _DestroyCustomBannerAd();
  void _ResetBannerPosition(BannerPosition position);
  void SetBannerPosition();

 private:
  Routine InterstitialAd();
  Routine VideoAd();
  Text& OverlayLabel() const;  // the first label among adLoadingBG's children
  bool SetFlag(BannerPosition position);
};

}  // namespace shelter
