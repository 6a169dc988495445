/*
 * Assembles the ads object from the configuration: BuildAdsObject wraps Fill in a prefab, Fill
 * adds the facade and its units and copies the settings, and BuildOverlay hangs the hidden overlay
 * below them. Everything has to be in place before the components wake, because AdsManager::Awake
 * looks up its sibling units and passes the ids on to them.
 */
#include "ads/AdsObject.h"

#include "ads/AdBanner.h"
#include "ads/AdBannerCustom.h"
#include "ads/AdInterstitial.h"
#include "ads/AdRewarded.h"
#include "ads/AdsInitializer.h"
#include "ads/AdsManager.h"
#include "ads/VideoInterstitial.h"
#include "ads/adLoadingCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Config.h"

namespace shelter {
namespace {

// The match is exact and case-sensitive: "BottomLeft" is found, while "bottomleft" logs an error
// and gives TopCenter.
BannerPosition ParsePosition(const std::string& text) {
  static const std::pair<const char*, BannerPosition> kNames[] = {
      {"TopCenter", BannerPosition::TopCenter},   {"TopLeft", BannerPosition::TopLeft},
      {"TopRight", BannerPosition::TopRight},     {"BottomCenter", BannerPosition::BottomCenter},
      {"BottomLeft", BannerPosition::BottomLeft}, {"BottomRight", BannerPosition::BottomRight},
  };
  for (const auto& [name, position] : kNames) {
    if (text == name) return position;
  }
  platform::Log::Errorf("ads: banner_position '{}' is not a banner position; using TopCenter",
                        text);
  return BannerPosition::TopCenter;
}

GameObject& BuildOverlay(Transform& parent) {
  World& world = World::current();
  GameObject& overlay = world.CreateGameObjectWith<RectTransform>("adLoadingBG", &parent);
  overlay.AddComponent<Canvas>().sortingOrder = kAdLoadingSortingOrder;
  overlay.AddComponent<Image>().color = Color{0.0f, 0.0f, 0.0f, 0.75f};
  overlay.AddComponent<adLoadingCanvas>();
  // The label must be a child of the overlay, since AdsManager::OverlayLabel searches there for
  // the first Text.
  GameObject& label = world.CreateGameObjectWith<RectTransform>("Label", &overlay.transform());
  // The cast holds because the object was created with a RectTransform as its transform.
  auto& rect = static_cast<RectTransform&>(label.transform());
  rect.sizeDelta = {1400.0f, 160.0f};
  Text& text = label.AddComponent<Text>();
  text.fontSize = 64;
  text.alignment = TextAnchor::MiddleCenter;
  // Starting hidden makes the facade's first SetActive(true) a real change, which enables
  // adLoadingCanvas and so starts its countdown.
  overlay.SetActive(false);
  return overlay;
}

// Declared ahead because BuildAdsObject calls it before its definition; both unnamed namespace
// blocks are the same namespace within this source file.
AdsManager& Fill(GameObject& object, const platform::Config& config);

}  // namespace

AdsManager& BuildAdsObject(const platform::Config& config, Transform* parent) {
  AdsManager* built = nullptr;
  // Through a prefab, so the components wake together once everything is set (also when this
  // is called outside a scene build, as tests do).
  const Prefab prefab{"AdsManager", [&config, &built]() -> GameObject& {
                        GameObject& object = World::current().CreateGameObject("AdsManager");
                        // The lambda captures locals by reference, so it may run only during the
                        // Instantiate call below; that run also sets the pointer returned at the
                        // end.
                        built = &Fill(object, config);
                        return object;
                      }};
  GameObject& root = World::current().Instantiate(prefab, parent);
  root.name = "AdsManager";
  return *built;
}

namespace {

AdsManager& Fill(GameObject& object, const platform::Config& config) {
  AdsManager& ads = object.AddComponent<AdsManager>();
  // A missing key or exactly "test" selects test ads. Any other text, "Test" included, selects
  // live ads.
  ads.adsType =
      config.GetString("ads.mode", "test") == "test" ? AdsType::TestAds : AdsType::LiveAds;
  ads.bannerPosition = ParsePosition(config.GetString("ads.banner_position", "TopCenter"));
  ads.VideoAdsID = config.GetString("video_ads.game_id");
  ads.InterstitialID_LF = config.GetString("ads.live.interstitial_lf");
  ads.InterstitialID_MF = config.GetString("ads.live.interstitial_mf");
  ads.InterstitialID_HF = config.GetString("ads.live.interstitial_hf");
  ads.BannerID = config.GetString("ads.live.banner");
  ads.CustomNativeBannerID_LF = config.GetString("ads.live.medium_rectangle_lf");
  ads.CustomNativeBannerID_MF = config.GetString("ads.live.medium_rectangle_mf");
  ads.CustomNativeBannerID_HF = config.GetString("ads.live.medium_rectangle_hf");
  ads.RewardedID = config.GetString("ads.live.rewarded_hf");

  object.AddComponent<AdInterstitial>();
  object.AddComponent<AdBanner>();
  object.AddComponent<AdBannerCustom>();
  // These two ids go straight to the unit because the facade has a field for one rewarded id only,
  // which its Awake stores in rewardedId_hf.
  AdRewarded& rewarded = object.AddComponent<AdRewarded>();
  rewarded.rewardedId_lf = config.GetString("ads.live.rewarded_lf");
  rewarded.rewardedId_mf = config.GetString("ads.live.rewarded_mf");
  object.AddComponent<AdsInitializer>();
  VideoInterstitial& video = object.AddComponent<VideoInterstitial>();
  // The unit's own default serves as the fallback, so without the key the id stays
  // "Interstitial_Android".
  video._androidAdUnitId = config.GetString("video_ads.unit_android", video._androidAdUnitId);
  video._iOsAdUnitId = config.GetString("video_ads.unit_ios", video._iOsAdUnitId);

  ads.adLoadingBG = BuildOverlay(object.transform());
  return ads;
}

}  // namespace

}  // namespace shelter
