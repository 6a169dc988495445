// GameManager: level completion, the tutorial's closing screens and the menu panel buttons.
#include <string>

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "flow/GameManager.h"
#include "flow/OutsideLinks.h"
#include "flow/ProgressKeys.h"
#include "flow/TutorialPathWays.h"
#include "platform/Device.h"
#include "shell/LoadingManager.h"
#include "shell/SceneNames.h"

namespace shelter {

// ---------------------------------------------------------------------------------------------
// Completion.

void GameManager::Complete() {
  // Shows the panel, records the unlock and sends the event, then freezes game time as the last
  // step.
  CompletePenal->SetActive(true);
  UnlockLevels();
  // UnlockLevels writes only Unlock, so StoredLevel still gives the level just completed here.
  AnalyticsManager::instance->GameAnalyticsEvent("Level_Complete: ", ProgressKeys::StoredLevel());
  // With game time at zero, routines waiting on WaitSeconds stay suspended until the scale is
  // raised again.
  Time::timeScale = 0.0;
}

// Derives the value from the completed level and overwrites what was stored: completing level 2
// stores 3 even where Unlock already held 7. The highest level reached is kept apart, under
// UnlockStatus.
void GameManager::UnlockLevels() {
  Prefs().SetInt(ProgressKeys::kUnlock,
                 ProgressKeys::UnlockAfterCompleting(ProgressKeys::StoredLevel()));
}

// Needs canPutBackDog to be set, otherwise nothing happens. Unlike Complete, it stores no unlock
// and leaves game time running.
void GameManager::FirstLevelComplete() {
  if (canPutBackDog) CompletePenal->SetActive(true);
}

// Works on the body and collider of the director's own object, then freezes game time.
void GameManager::DoubleDogPick() {
  Ref<Rigidbody>(GetComponent<Rigidbody>())->isKinematic = true;
  gameObject().SetActive(true);
  // Counts up from the stored Unlock, not from the current level as UnlockLevels does, so repeated
  // calls keep adding: 3 becomes 4, then 5.
  Prefs().SetInt(ProgressKeys::kUnlock,
                 ProgressKeys::OneMore(Prefs().GetInt(ProgressKeys::kUnlock)));
  AudioListener::volume = 1.0f;
  Ref<Collider>(GetComponent<Collider>())->SetEnabled(true);
  Time::timeScale = 0.0;
}

// ---------------------------------------------------------------------------------------------
// Tutorial screens.

void GameManager::demoInfoOKBtn() {
  // The pathway appears once per installation because its flag is stored, while the reticle comes
  // back on every press.
  tutorialPathWays->ShowOfficeEntrancePathway();
  KitReticle().SetActive(true);
}

void GameManager::FinishTutorial() { TutorialFinishScreen->SetActive(true); }

void GameManager::tutorialFinishOkBtn() {
  LoadingManager::instance->LoadScene(std::string(SceneNames::kMainMenu));
  AdsManager::instance->_ShowVideoAd();
}

// ---------------------------------------------------------------------------------------------
// Menu panels. "The main pair" is Main_Panel and then topbarPanel.

void GameManager::ShowMainPair(bool visible) {
  // Buttons that open a panel pass false and those that return to the menu pass true, so both
  // objects change together.
  Main_Panel->SetActive(visible);
  topbarPanel->SetActive(visible);
}

// Opening a panel hides the main pair, so the matching back button must show it again or the
// player is left without a menu.
void GameManager::Play_Btn() {
  BtnClick_Sound->Play();
  ShowMainPair(false);
  Selection_Panel->SetActive(true);
}

void GameManager::SelectionPanelBack_Btn() {
  BtnClick_Sound->Play();
  ShowMainPair(true);
  Selection_Panel->SetActive(false);
}

void GameManager::Settings_Btn() {
  BtnClick_Sound->Play();
  Settings_Panel->SetActive(true);
  ShowMainPair(false);
}

void GameManager::SettingsBack_Btn() {
  BtnClick_Sound->Play();
  ShowMainPair(true);
  Settings_Panel->SetActive(false);
}

void GameManager::RateUs_Btn() {
  BtnClick_Sound->Play();
  RateUs_Panel->SetActive(true);
  ShowMainPair(false);
}

// Restores the menu before the address goes to the device, so the main pair is showing when the
// player returns, or when the device refuses the address.
void GameManager::RateUsNow_Btn() {
  BtnClick_Sound->Play();
  RateUs_Panel->SetActive(false);
  ShowMainPair(true);
  Device().OpenURL(OutsideLinks::StorePage());
}

void GameManager::RateUsLater_Btn() {
  BtnClick_Sound->Play();
  RateUs_Panel->SetActive(false);
  ShowMainPair(true);
}

void GameManager::Credits_Btn() {
  BtnClick_Sound->Play();
  ShowMainPair(false);
  CreditsScreen->SetActive(true);
}

void GameManager::CreditsBack_Btn() {
  BtnClick_Sound->Play();
  ShowMainPair(true);
  CreditsScreen->SetActive(false);
}

void GameManager::PatchNotes_Btn() {
  BtnClick_Sound->Play();
  PatchNotes_Panel->SetActive(true);
  ShowMainPair(false);
}

void GameManager::PatchNotesBack_Btn() {
  BtnClick_Sound->Play();
  PatchNotes_Panel->SetActive(false);
  ShowMainPair(true);
}

// Only asks for confirmation; the application quits from ExitYES_Btn, and ExitNO_Btn brings the
// menu back.
void GameManager::Exit_Btn() {
  BtnClick_Sound->Play();
  ShowMainPair(false);
  Exit_Panel->SetActive(true);
}

void GameManager::ExitYES_Btn() {
  BtnClick_Sound->Play();
  Device().Quit();
}

void GameManager::ExitNO_Btn() {
  BtnClick_Sound->Play();
  ShowMainPair(true);
  Exit_Panel->SetActive(false);
}

// Leaves the panels as they are, so the player returns to the same screen.
void GameManager::JoinDiscord_Btn() {
  BtnClick_Sound->Play();
  Device().OpenURL(OutsideLinks::CommunityInvite());
}

void GameManager::Profile_Btn() { BtnClick_Sound->Play(); }

void GameManager::Cat_Gameplay() { BtnClick_Sound->Play(); }

void GameManager::Share_Btn() { BtnClick_Sound->Play(); }

}  // namespace shelter
