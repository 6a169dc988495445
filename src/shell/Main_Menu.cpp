/*
 * Holds the menu behind a stored consent value, then leads from the pet choice to the level list
 * and on to the play scene. The chosen level travels through the prefs store, not as an argument
 * to the scene change. Screens are switched in pairs, one shown as the other is hidden.
 */
#include "shell/Main_Menu.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "flow/OutsideLinks.h"
#include "flow/ProgressKeys.h"
#include "platform/Device.h"
#include "shell/LoadingManager.h"
#include "shell/SceneNames.h"

namespace shelter {

namespace {
constexpr int kAccepted = 1;
constexpr int kDogMode = 1;  // the number the dog choice sends
}  // namespace

void Main_Menu::Awake() {
  // Returning here leaves both panels as the scene set them, so the scene must open with the
  // consent panel showing.
  if (Prefs().GetInt(ProgressKeys::kAcceptP) != kAccepted) return;
  PrivacyPolicyPenal->SetActive(false);
  MainMenu->SetActive(true);
}

void Main_Menu::PrivacyAccept() {
  PrivacyPolicyPenal->SetActive(false);
  MainMenu->SetActive(true);
  Prefs().SetInt(ProgressKeys::kAcceptP, kAccepted);
}

void Main_Menu::ViewPrivacy() { Device().OpenURL(OutsideLinks::PrivacyPolicy()); }

void Main_Menu::More() { Device().OpenURL(OutsideLinks::DeveloperPage()); }

void Main_Menu::PetDogSelect() {
  PetScreen->SetActive(false);
  LevelsScreen->SetActive(true);
  AnalyticsManager::instance->GameAnalyticsEvent("Dog_Mode : ", kDogMode);
  AdsManager::instance->_ShowInterstitialAd();
}

void Main_Menu::LevelsBack() {
  PetScreen->SetActive(true);
  LevelsScreen->SetActive(false);
}

void Main_Menu::ClickLevels(int levels) {
  // Must come first: the event below reads the level back from the store.
  Prefs().SetInt(ProgressKeys::kLevels, levels);
  LoadingManager::instance->LoadScene(std::string(SceneNames::kGameplay));
  // Read back rather than reuse the argument: the event reports what the play scene will read.
  AnalyticsManager::instance->GameAnalyticsEvent("Game_Start: ", ProgressKeys::StoredLevel());
  AdsManager::instance->_ShowInterstitialAd();
}

}  // namespace shelter
