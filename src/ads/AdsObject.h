// AdsObject: builds the ads facade's object as a scene holds it — AdsManager first, then the
// units it finds (AdInterstitial, AdBanner, AdBannerCustom, AdRewarded, AdsInitializer,
// VideoInterstitial), their settings from the configuration ([ads], [ads.live], [video_ads]),
// and the ad-loading overlay adLoadingBG (a top canvas with a dimmed panel and its label,
// hidden, carrying adLoadingCanvas) as a child, so keeping the facade alive keeps the overlay.
//
// For scene builders and tests; the facade's behaviour is all in the components.
#pragma once

#include "engine/Engine.h"

namespace platform {
class Config;
}  // namespace platform

namespace shelter {

class AdsManager;

// Sort order of the overlay's canvas: above the game's panels, below the ad screen.
inline constexpr int kAdLoadingSortingOrder = 31000;

AdsManager& BuildAdsObject(const platform::Config& config, Transform* parent = nullptr);

}  // namespace shelter
