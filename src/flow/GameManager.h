// GameManager: the director of the play scene - start-up at the stored level, the objective
// text, the three game states, the task set-up when the player accepts the day's task, the
// scripted hand-over moves, level completion, the tutorial's closing screens, the menu panels,
// the end-of-level buttons and pause.
//
// Who calls it: the engine (creation, start, each frame); buttons, trigger zones and timeline
// marks of the scene (the public operations); every other component of the play scene through
// `instance` (Complete, UnlockLevels, isPetCollected, the panels and the fields below).
// Depends on: ProgressKeys, LoadingManager (scene changes), AdsManager and AnalyticsManager
// (ad requests, events), the interaction kit (its HUD's reticle), the audio listener and the
// engine clock (pause, completion).
// Never: waits for a scene load; the load goes on behind the loading screen while the
// operation that asked for it carries on at once.
// Design decision: one class for every director operation, as the scene binds them by name,
// with the source split by concern (GameManager.cpp: start-up, states, task acceptance,
// end-of-level buttons and pause; GameManagerFlow.cpp: completion, tutorial screens, panels;
// GameManagerComputer.cpp: entering and leaving the computer, statistics, adoption and sale;
// GameManagerAnimals.cpp: bowls, cages, the hand-over moves; GameManagerEconomy.cpp: the HUD
// balances), so paired operations sit together. Every field the other folders reach through
// `instance` is declared here, so their operations are added without touching the data. The cost is
// a large header that names types of other folders, forward-declared only.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/GameState.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace shelter {

class CatCageHandler;
class ComputersManager;
class DogCageHandler;
class InteractionOutline_Handler;
class TutorialPathWays;

class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  // Level start-up, objective text, version labels.
  Ref<InteractionOutline_Handler> interactionOutline_Handler;
  Ref<Text> Dialoughtext;    // the objective text
  Ref<Text> VersionText;     // "Demo Version v" + appVersion
  Ref<Text> PatchNotesText;  // "Patch Notes v" + (appVersion + 0.1)
  float appVersion = 1.0f;
  Ref<GameObject> interactionButton;  // hidden at start; the kit's HUD shows it with the reticle

  // One object per game state.
  Ref<GameObject> mainMenuObject;
  Ref<GameObject> tutorialObject;
  Ref<GameObject> gamePlayObject;

  // Animals and props the levels move, show and hide.
  Ref<GameObject> InjuredDog;
  Ref<GameObject> Bello_Cat_2;
  Ref<GameObject> Vaccine;
  Ref<GameObject> Level_6_Luna_Cat;
  Ref<GameObject> Level_10_Bella_Cat;
  Ref<GameObject> PlayerDog;  // carries the clip player DogAnimationChanger plays on
  Ref<GameObject> FootSetp1;
  Ref<GameObject> FootSetp2;
  Ref<GameObject> FootSetp1Level2;
  Ref<GameObject> FootSetp2Level2;
  Ref<GameObject> FootSetp1Level3;
  Ref<GameObject> FootSetp2Level3;
  Ref<GameObject> FootSetp1Level4;
  Ref<GameObject> FootSetp2Level4;
  Ref<GameObject> PickMedicalBox;
  Ref<GameObject> MedicalBox;
  Ref<GameObject> PickFood;
  Ref<GameObject> FoodBox;
  Ref<GameObject> DroneCutScene;
  Ref<AudioSource> BtnClick_Sound;

  // Completion.
  Ref<GameObject> CompletePenal;
  bool canPutBackDog = false;

  // Tutorial.
  Ref<TutorialPathWays> tutorialPathWays;
  Ref<GameObject> TutorialFinishScreen;
  Ref<GameObject> PetInCageInfoScreen;
  Ref<GameObject> transportVehicleObject;  // the delivery van

  // Menu panels.
  Ref<GameObject> Main_Panel;
  Ref<GameObject> topbarPanel;
  Ref<GameObject> Selection_Panel;
  Ref<GameObject> Settings_Panel;
  Ref<GameObject> RateUs_Panel;
  Ref<GameObject> CreditsScreen;
  Ref<GameObject> PatchNotes_Panel;
  Ref<GameObject> Exit_Panel;

  // Cages: the dog handler is read by the animals; the cat handler is held for the scene.
  Ref<DogCageHandler> dogCageHandler;
  Ref<CatCageHandler> catCageHandler;

  // The objective text of each level, index = level (the scene's level catalogue). A stored
  // level without an entry leaves the label as the scene set it.
  std::vector<std::string> levelObjectives;

  // Mood pictures of the animals' stats panels (picture names).
  std::string chillMode;
  std::string happyMode;
  std::string sadMode;
  std::string frustratedMode;

  // Office computer.
  Ref<ComputersManager> computersManager;
  Ref<GameObject> mobileControls;      // touch controls panel
  Ref<GameObject> mainGameplayScreen;  // gameplay HUD panel
  Ref<GameObject> officeComputerGUI;   // the computer's panel

  // Currencies: prefs key names (scene values) and their labels.
  std::string coinString;
  std::string diamondString;
  std::string interestString;
  std::string loanString;
  Ref<Text> coinText;
  Ref<Text> diamondText;
  Ref<Text> BalanceText;
  Ref<Text> DiamondReservesText;
  Ref<Text> InterestText;
  Ref<Text> LoanText;

  // Run-time state.
  int no = 0;  // the stored level read at start; sec decides by it
  gameState _gameState = gameState::mainMenu;
  bool isPetCollected = false;  // the van's animal has been handed over

  void Awake() override;
  void Start() override;
  void Update() override;

  // States and levels.
  void DiaLoughTextChange();
  void CurrentGameState(gameState state);
  void Dog_Gameplay();
  void Dai_Accept();
  void DroneCutScenePlay();
  void DroneCutSceneOff();
  void Transform_Location();
  void Transform_Van_Postion();
  void DogAnimationChanger();
  void Next();
  void Restart_Btn();
  void MainMenu_Btn();
  void Pause_Btn();
  void Resume_Btn();

  // Completion.
  void Complete();
  void UnlockLevels();
  void FirstLevelComplete();
  void DoubleDogPick();

  // Tutorial screens.
  void demoInfoOKBtn();
  void FinishTutorial();
  void tutorialFinishOkBtn();

  // Menu panels: each plays the click first.
  void Play_Btn();
  void SelectionPanelBack_Btn();
  void Settings_Btn();
  void SettingsBack_Btn();
  void RateUs_Btn();
  void RateUsNow_Btn();
  void RateUsLater_Btn();
  void Credits_Btn();
  void CreditsBack_Btn();
  void PatchNotes_Btn();
  void PatchNotesBack_Btn();
  void Exit_Btn();
  void ExitYES_Btn();
  void ExitNO_Btn();
  void JoinDiscord_Btn();
  void Profile_Btn();
  void Cat_Gameplay();
  void Share_Btn();

  // Operations the care, cage, office and economy folders define (declared here, as the scene
  // binds them on the director; their sources live with their folders' concerns).
  void FillFood();
  void FillWater();
  void SetDogCage_0_Parent();
  void toggleOfficeComputer_ON();
  void toggleOfficeComputer_OFF();  // defined here: accepting the task leaves the computer
  void PetIsCollected();
  void InitializePetAdoption();
  void Initialize_Selling_Pets();
  Routine ShowRecievePetInfo();
  Routine ShowRecievePetSellinginfo();
  void ShowEarnings();  // defined here: the per-frame update writes the HUD balances
  void ShowUserStatsOnComputerScreen();

 private:
  void mainMenuState();
  void tutorialState();
  void gamePlayState();
  void sec();
  void Van();
  Routine DisablePlayerIcon();

  Routine SetParentDelay_0();

  void LevelStartUp(int level);
  void AcceptTask(int level);
  void ShowMainPair(bool visible);
  static GameObject& KitReticle();
};

}  // namespace shelter
