/*
 * Routes each show or destroy request to the ad unit on the same object. Awake must run before the
 * other operations, because it fills the unit references they use. Requests to the first network
 * pass only while adsLoaded holds, and the second network's video only once canShowVideoAds is
 * set. The two interstitials run as routines that raise the overlay, wait and then call their
 * unit. Banner positions reach adBanner as flags, and a banner already on screen is also moved
 * through the network.
 */
#include "ads/AdsManager.h"

#include <exception>

#include "ads/AdServices.h"
#include "engine/ui/Text.h"
#include "platform/AdNetwork.h"
#include "platform/Config.h"

namespace shelter {
namespace {

// The return after the switch covers a value outside the enum, such as a cast 9, which gives Top.
// _ResetBannerPosition never gets that far with one, since SetFlag has already refused it.
platform::AdPosition ScreenPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter: return platform::AdPosition::Top;
    case BannerPosition::TopLeft: return platform::AdPosition::TopLeft;
    case BannerPosition::TopRight: return platform::AdPosition::TopRight;
    case BannerPosition::BottomCenter: return platform::AdPosition::Bottom;
    case BannerPosition::BottomLeft: return platform::AdPosition::BottomLeft;
    case BannerPosition::BottomRight: return platform::AdPosition::BottomRight;
  }
  return platform::AdPosition::Top;
}

}  // namespace

AdsManager::AdsManager() : handler(), adsLoaded(true) {}

void AdsManager::Awake() {
  instance = this;

  adInterstitial = GetComponent<AdInterstitial>();
  adBanner = GetComponent<AdBanner>();
  adBannerCustom = GetComponent<AdBannerCustom>();
  adRewarded = GetComponent<AdRewarded>();
  adsInitializer = GetComponent<AdsInitializer>();
  videoInterstitial = GetComponent<VideoInterstitial>();

  // Live ids are handed out in every mode. The test branch further down has to come after them, or
  // VideoAdsID would overwrite the test game ids.
  adInterstitial->interstitialId_lf = InterstitialID_LF;
  adInterstitial->interstitialId_mf = InterstitialID_MF;
  adInterstitial->interstitialId_hf = InterstitialID_HF;
  adBanner->bannerId = BannerID;
  adBannerCustom->customBannerId_lf = CustomNativeBannerID_LF;
  adBannerCustom->customBannerId_mf = CustomNativeBannerID_MF;
  adBannerCustom->customBannerId_hf = CustomNativeBannerID_HF;
  adRewarded->rewardedId_hf = RewardedID;
  adsInitializer->_androidGameId = VideoAdsID;
  adsInitializer->_iOSGameId = VideoAdsID;

  if (adsType == AdsType::TestAds) {
    const platform::Config& config = world().config();
    adsInitializer->_androidGameId = config.GetString("video_ads.test_game_id_android");
    adsInitializer->_iOSGameId = config.GetString("video_ads.test_game_id_ios");
    adInterstitial->TestAds = true;
    adBanner->TestAds = true;
    adBannerCustom->TestAds = true;
    adRewarded->TestAds = true;
    adsInitializer->_testMode = true;
  }

  SetBannerPosition();
}

void AdsManager::Start() {
  try {
    // The empty callback ignores completion: adsLoaded starts true and turns false only if this
    // call throws, so it does not say that an ad has loaded.
    AdServices::Of(world()).adNetwork().Initialize([] {});
  } catch (const std::exception&) {
    adsLoaded = false;  // not reported otherwise: the first network's operations now do nothing
  }
  handler.AnalyseANRThreads();
}

void AdsManager::_ShowInterstitialAd() {
  if (adsLoaded) StartRoutine(InterstitialAd());
}

void AdsManager::_ShowVideoAd() {
  if (adsInitializer->canShowVideoAds) StartRoutine(VideoAd());
}

void AdsManager::_ShowRewardedAd() {
  // If the first network failed to start, the second network's interstitial video stands in for
  // the rewarded one; if that network is not ready either, nothing happens.
  if (adsLoaded) {
    adRewarded->ShowRewardedVideo();
  } else if (adsInitializer->canShowVideoAds) {
    StartRoutine(VideoAd());
  }
}

void AdsManager::_ShowBannerAd() {
  if (!adsLoaded) return;
  // Raised before the request, so that even an immediate answer finds it set.
  adBanner->canShowBanner = true;
  adBanner->RequestBanner();
}

void AdsManager::_DestroyBannerAd() {
  if (!adsLoaded) return;
  // The exchange takes the handle and leaves an empty one in a single step, so a second call finds
  // nothing and cannot destroy the same view twice.
  if (const platform::AdHandle view = adBanner->bannerView.exchange(platform::AdHandle{})) {
    AdServices::Of(world()).adNetwork().Destroy(view);
    adBanner->canShowBanner = false;
  }
}

void AdsManager::_ShowCustomBanner() {
  if (adsLoaded) adBannerCustom->RequestCustomBanner();
}

void AdsManager::_DestroyCustomBannerAd() {
  if (adsLoaded) adBannerCustom->DestroyCustomBanner();
}

void AdsManager::_ResetBannerPosition(BannerPosition position) {
  // The flag is set even when no banner is showing; only a visible banner needs the network call
  // as well.
  if (!SetFlag(position)) return;
  if (adBanner->showingBanner) {
    AdServices::Of(world()).adNetwork().SetPosition(adBanner->bannerView, ScreenPosition(position));
  }
}

void AdsManager::SetBannerPosition() { SetFlag(bannerPosition); }

// False comes back only for a value outside the enum, which lets _ResetBannerPosition stop before
// it touches the network.
bool AdsManager::SetFlag(BannerPosition position) {
  AdBanner& banner = *adBanner;
  switch (position) {
    case BannerPosition::TopCenter: banner.TopCenter = true; return true;
    case BannerPosition::TopLeft: banner.TopLeft = true; return true;
    case BannerPosition::TopRight: banner.TopRight = true; return true;
    case BannerPosition::BottomCenter: banner.BottomCenter = true; return true;
    case BannerPosition::BottomLeft: banner.BottomLeft = true; return true;
    case BannerPosition::BottomRight: banner.BottomRight = true; return true;
  }
  return false;  // not a position of the table: nothing happens
}

Text& AdsManager::OverlayLabel() const {
  // VideoAd asks for the label before it activates the overlay, so the search has to find it under
  // a hidden object too.
  Text* label = adLoadingBG->GetComponentInChildren<Text>(true);
  if (label == nullptr) throw MissingReference("Text under adLoadingBG");
  return *label;
}

Routine AdsManager::InterstitialAd() {
  // One loaded tier of the three is enough. The check is made once, before the wait, and not
  // repeated here afterwards.
  if (adInterstitial->adisLoaded_hf || adInterstitial->adisLoaded_mf ||
      adInterstitial->adisLoaded_lf) {
    adLoadingBG->SetActive(true);
    OverlayLabel().text = kLoadingText;
    // Real time: the overlay works the same while the game is paused.
    co_await WaitRealtime{kOverlayFirstTextSeconds};
    OverlayLabel().text = kWaitText;
    adInterstitial->ShowInterstitial();
  } else {
    // Nothing loaded: this only starts the high tier's load; no overlay, nothing shown.
    adInterstitial->ShowInterstitial();
  }
}

// Callers test canShowVideoAds first. That flag means the network is initialised, not that a video
// is loaded, so the overlay can appear without an ad following it.
Routine AdsManager::VideoAd() {
  OverlayLabel().text = kLoadingText;
  adLoadingBG->SetActive(true);
  co_await WaitRealtime{kOverlayFirstTextSeconds};
  OverlayLabel().text = kWaitText;
  videoInterstitial->ShowAd();
}

}  // namespace shelter
