/*
 * Forwards the panel's buttons to AdsManager::instance, so the facade must have woken before a
 * button is pressed. Its own Awake only fetches the store asset and fills the label.
 */
#include "ads/test.h"

#include "ads/AdsManager.h"

namespace shelter {

void test::Awake() {
  storeData = Resources::Load<StoreData>(StoreData::kResourceName);
  // Without a label a missing asset is accepted; with one it is an error, as there would be no
  // alias to display.
  if (!storeText) return;
  if (!storeData) throw MissingReference("StoreData");
  storeText->text = storeData->keystoreAlias;
}

void test::ShowBanner() { AdsManager::instance->_ShowBannerAd(); }
// The position buttons set a flag even with no banner up, and move a visible banner at once.
void test::SetBanner_TopCenter() {
  AdsManager::instance->_ResetBannerPosition(BannerPosition::TopCenter);
}
void test::SetBanner_TopRight() {
  AdsManager::instance->_ResetBannerPosition(BannerPosition::TopRight);
}
void test::SetBanner_TopLeft() {
  AdsManager::instance->_ResetBannerPosition(BannerPosition::TopLeft);
}
void test::SetBanner_BottomCenter() {
  AdsManager::instance->_ResetBannerPosition(BannerPosition::BottomCenter);
}
void test::SetBanner_BottomRight() {
  AdsManager::instance->_ResetBannerPosition(BannerPosition::BottomRight);
}
void test::SetBanner_BottomLeft() {
  AdsManager::instance->_ResetBannerPosition(BannerPosition::BottomLeft);
}
void test::ShowInterstitial() { AdsManager::instance->_ShowInterstitialAd(); }
void test::ShowCustomBanner() { AdsManager::instance->_ShowCustomBanner(); }
void test::DestroyBanner() { AdsManager::instance->_DestroyBannerAd(); }
void test::DestroyCustomBanner() { AdsManager::instance->_DestroyCustomBannerAd(); }

}  // namespace shelter
