// GameManager: registration, start-up at the stored level, game states, task acceptance and
// the drone cutscene, the end-of-level buttons and pause.
#include "flow/GameManager.h"

#include <array>
#include <string_view>

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "engine/anim/Outline.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/NumberText.h"
#include "flow/ProgressKeys.h"
#include "interaction/RovaCore.h"
#include "interaction/RovaDefaultHUD.h"
#include "shell/LoadingManager.h"
#include "shell/SceneNames.h"

namespace shelter {

namespace {

constexpr double kDroneCutSceneDelay = 2.0;  // Dai_Accept -> DroneCutScenePlay
constexpr double kReticleDelay = 1.0;        // DisablePlayerIcon

}  // namespace

void GameManager::Awake() { instance = this; }

void GameManager::Start() {
  VersionText->text = "Demo Version v" + NumberText::General(appVersion);
  const float patchVersion = appVersion + 0.1f;  // single precision, as the label shows it
  PatchNotesText->text = "Patch Notes v" + NumberText::General(patchVersion);
  interactionButton->SetActive(false);
  // sec later decides by this copy, while DiaLoughTextChange, Dai_Accept and the end-of-level
  // buttons read the stored level afresh when they run.
  no = ProgressKeys::StoredLevel();
  LevelStartUp(no);
  DiaLoughTextChange();
}

void GameManager::Update() { ShowEarnings(); }

// Only levels 0, 4 and 5 change anything here; for the others the scene's own set-up stands.
void GameManager::LevelStartUp(int level) {
  if (level == 0) {
    InjuredDog->SetActive(true);
  } else if (level == 4 || level == 5) {
    interactionOutline_Handler->Office_Computer->SetEnabled(false);
  }
}

void GameManager::DiaLoughTextChange() {
  const int level = ProgressKeys::StoredLevel();
  // A level without an objective keeps the scene's own text.
  if (level < 0 || static_cast<std::size_t>(level) >= levelObjectives.size()) return;
  Dialoughtext->text = levelObjectives[static_cast<std::size_t>(level)];
}

// ---------------------------------------------------------------------------------------------
// Game states.

void GameManager::CurrentGameState(gameState state) {
  _gameState = state;
  switch (state) {
    case gameState::mainMenu: mainMenuState(); break;
    case gameState::tutorial: tutorialState(); break;
    case gameState::gamePlay: gamePlayState(); break;
  }
}

void GameManager::mainMenuState() {
  gamePlayObject->SetActive(false);
  tutorialObject->SetActive(false);
  mainMenuObject->SetActive(true);
}

void GameManager::tutorialState() {
  gamePlayObject->SetActive(false);
  mainMenuObject->SetActive(false);
  tutorialObject->SetActive(true);
}

// Unlike the other two states, this leaves the three state objects as they are. The stored flag
// makes it act once: the first call finds 0, starts the delayed hiding of the reticle and writes
// 1, and later calls return at once for as long as the flag is not 0.
void GameManager::gamePlayState() {
  if (Prefs().GetInt(ProgressKeys::kCanShowPathways) != 0) return;
  StartRoutine(DisablePlayerIcon());
  Prefs().SetInt(ProgressKeys::kCanShowPathways, 1);
}

void GameManager::Dog_Gameplay() {
  BtnClick_Sound->Play();
  _gameState = gameState::gamePlay;
  gamePlayState();
}

// Callers need the kit's core, its HUD container and the HUD component on it to exist already; the
// chain is followed anew on each call.
GameObject& GameManager::KitReticle() {
  Ref<RovaDefaultHUD> hud = RovaCore::Instance()->HUDContainer->GetComponent<RovaDefaultHUD>();
  return *hud->RectileObject;
}

Routine GameManager::DisablePlayerIcon() {
  // The reticle is looked up after the wait, so the HUD has to exist only once the second of game
  // time is over.
  co_await WaitSeconds{kReticleDelay};
  KitReticle().SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Task acceptance and the drone cutscene.

void GameManager::Dai_Accept() {
  // Leaving the computer does not depend on the level: the HUD returns and the undock press is
  // sent even where AcceptTask sets nothing up.
  toggleOfficeComputer_OFF();
  AcceptTask(ProgressKeys::StoredLevel());
}

// Swaps the first footstep object for the second on levels 0 to 3; levels 1 and 3 also show their
// pick-up objects and schedule the drone cutscene two seconds later.
void GameManager::AcceptTask(int level) {
  switch (level) {
    case 0:
      FootSetp1->SetActive(false);
      FootSetp2->SetActive(true);
      break;
    case 1:
      PickMedicalBox->SetActive(true);
      FootSetp1Level2->SetActive(false);
      FootSetp2Level2->SetActive(true);
      MedicalBox->SetActive(true);
      Invoke("DroneCutScenePlay", kDroneCutSceneDelay, &GameManager::DroneCutScenePlay);
      break;
    case 2:
      FootSetp1Level3->SetActive(false);
      FootSetp2Level3->SetActive(true);
      break;
    case 3:
      PickFood->SetActive(true);
      FootSetp1Level4->SetActive(false);
      FootSetp2Level4->SetActive(true);
      FoodBox->SetActive(true);
      Invoke("DroneCutScenePlay", kDroneCutSceneDelay, &GameManager::DroneCutScenePlay);
      break;
    default: break;  // levels without a task set-up only undock
  }
}

void GameManager::DroneCutScenePlay() { DroneCutScene->SetActive(true); }

void GameManager::DroneCutSceneOff() { DroneCutScene->SetActive(false); }

// ---------------------------------------------------------------------------------------------
// End-of-level buttons and pause.

void GameManager::Next() {
  const int level = ProgressKeys::StoredLevel();
  // The new level has to be stored before the scene loads again, because Start reads it from
  // there: if LevelAfter(3) gives 4, then 4 is written and the reloaded scene starts up as level
  // 4. Without a next level the stored value stays and the main menu loads.
  if (const auto next = ProgressKeys::LevelAfter(level)) {
    Prefs().SetInt(ProgressKeys::kLevels, *next);
    LoadingManager::instance->LoadScene(std::string(SceneNames::kGameplay));
  } else {
    LoadingManager::instance->LoadScene(std::string(SceneNames::kMainMenu));
  }
  AdsManager::instance->_ShowInterstitialAd();
}

void GameManager::Restart_Btn() {
  // The stored level is not touched, so the reloaded scene starts up at the same one.
  LoadingManager::instance->LoadScene(std::string(SceneNames::kGameplay));
  AnalyticsManager::instance->GameAnalyticsEvent("Restart : ", ProgressKeys::StoredLevel());
  AdsManager::instance->_ShowInterstitialAd();
}

void GameManager::MainMenu_Btn() {
  AdsManager::instance->_ShowVideoAd();
  LoadingManager::instance->LoadScene(std::string(SceneNames::kMainMenu));
  AnalyticsManager::instance->GameAnalyticsEvent("Home : ", ProgressKeys::StoredLevel());
}

void GameManager::Pause_Btn() {
  // Waits on game time stand still from here, so a pending DisablePlayerIcon keeps its remaining
  // time until Resume_Btn.
  Time::timeScale = 0.0;
  AudioListener::pause = true;
}

void GameManager::Resume_Btn() {
  // Sets full speed outright; Pause_Btn saves no earlier value to go back to.
  Time::timeScale = 1.0;
  AudioListener::pause = false;
  AdsManager::instance->_ShowInterstitialAd();
}

}  // namespace shelter
