// test: the ad test panel — buttons that drive the ads facade (banner, medium rectangle,
// interstitial, banner positions) and a label showing which signing key this build carries.
//
// A scene component; its operations are bound to the panel's buttons. storeText is optional.
#pragma once

#include <memory>

#include "ads/StoreData.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace shelter {

class test : public Component {
 public:
  std::shared_ptr<StoreData> storeData;
  Ref<Text> storeText;

  void Awake() override;

  void ShowBanner();
  void SetBanner_TopCenter();
  void SetBanner_TopRight();
  void SetBanner_TopLeft();
  void SetBanner_BottomCenter();
  void SetBanner_BottomRight();
  void SetBanner_BottomLeft();
  void ShowInterstitial();
  void ShowCustomBanner();
  void DestroyBanner();
  void DestroyCustomBanner();
};

}  // namespace shelter
