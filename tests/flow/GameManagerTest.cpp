// The director: start-up at the stored level, game states, task acceptance, hand-over moves,
// end-of-level buttons and pause.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/ProgressKeys.h"
#include "interaction/RovaInputManager.h"
#include "shell/LoadingManager.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

// The objective texts are compared with the label character for character, so their wording is
// part of the expected result and has to change together with the director's.
constexpr std::string_view kAmbulance =
    "Go to the Ambulance and reach the Location spot where is injured dog Collect them";
constexpr std::string_view kMedicalKit =
    "Pick up the Medical Kit Box you Buy Drone is Coming, Collect and drop the Hospital Room";
constexpr std::string_view kRescue =
    "Pick up the Emergency Rescue Dog his owner complain her he lost her pick them using "
    "ambulance";
constexpr std::string_view kFoodBox =
    "Pick up the Food Box you Buy Drone is Coming, Collect and give the food from Dog";
constexpr std::string_view kSceneText = "scene text";  // what the scene put on the label

// Where the hand-over moves put the animals: the first for the rescue move, the second for both
// cats of the van move.
const Vector3 kHospitalDrop{-8.284f, -6.911f, -23.63305f};
const Vector3 kVanPoint{-3.855f, -7.112f, 24.298f};

// Compares axis by axis, so a failure shows which coordinate is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// Start-up.

struct StartCase {
  // One stored level and what the scene must look like after the first frame.
  int level;
  std::string_view objective;
  bool injuredDogShown;
  bool officeOutlineOn;
};

class DirectorStartTest : public FlowFixture, public ::testing::WithParamInterface<StartCase> {};

// The level has to be in place before Step(), since the first frame does the arranging. The checks
// after it cover the label, the dog, the computer's outline and the level number the director
// keeps in `no`.
TEST_P(DirectorStartTest, ArrangesTheStoredLevel) {
  const StartCase& c = GetParam();
  GameManager& director = MakeDirector(c.level);
  Step();
  EXPECT_EQ(director.Dialoughtext->text, c.objective);
  EXPECT_EQ(director.InjuredDog->activeSelf(), c.injuredDogShown);
  EXPECT_EQ(director.interactionOutline_Handler->Office_Computer->enabled(), c.officeOutlineOn);
  EXPECT_EQ(director.no, c.level);
  // Out-of-range levels count too: they must pass through start-up without logging an error.
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

// The dog shows at level 0 alone, and the outline is off at levels 4 and 5 alone. The last two
// rows lie outside the range 0 to 10: the label keeps the scene's text, while `no` still takes the
// value as it is.
INSTANTIATE_TEST_SUITE_P(
    Levels, DirectorStartTest,
    ::testing::Values(StartCase{0, kAmbulance, true, true}, StartCase{1, kMedicalKit, false, true},
                      StartCase{2, kRescue, false, true}, StartCase{3, kFoodBox, false, true},
                      StartCase{4, kRescue, false, false}, StartCase{5, kMedicalKit, false, false},
                      StartCase{6, kRescue, false, true}, StartCase{7, kFoodBox, false, true},
                      StartCase{8, kRescue, false, true}, StartCase{9, kFoodBox, false, true},
                      StartCase{10, kRescue, false, true},
                      StartCase{ProgressKeys::kLevelCount, kSceneText, false, true},
                      StartCase{-1, kSceneText, false, true}));

class DirectorTest : public FlowFixture {};

TEST_F(DirectorTest, WritesTheVersionLabelsAndHidesTheInteractionButton) {
  GameManager& director = MakeDirector(0);
  Step();
  EXPECT_EQ(director.VersionText->text, "Demo Version v1.2");
  EXPECT_EQ(director.PatchNotesText->text, "Patch Notes v1.3");
  EXPECT_FALSE(director.interactionButton->activeSelf());
}

TEST_F(DirectorTest, ShowsTheBalancesEveryFrame) {
  GameManager& director = MakeDirector(0);
  // These strings are the preference keys the balances are read from. "Gems" is not written before
  // the first step, so a missing key has to show as zero.
  director.coinString = "Cash";
  director.diamondString = "Gems";
  prefs().SetInt("Cash", 7);
  Step();
  // Balances are padded to two digits: 7 becomes "07", while 1250 stays as it is.
  EXPECT_EQ(director.coinText->text, "07");
  EXPECT_EQ(director.diamondText->text, "00");
  // Only the preferences change here and no method of the director is called, so the new text must
  // come from the per-frame refresh.
  prefs().SetInt("Cash", 1250);
  prefs().SetInt("Gems", 10);
  Step();
  EXPECT_EQ(director.coinText->text, "1250");
  EXPECT_EQ(director.diamondText->text, "10");
}

// ---------------------------------------------------------------------------------------------
// Game states.

struct StateCase {
  // An int rather than the enum, so that a row can hold a value outside the named states, such as
  // 7.
  int state;
  bool menuShown, tutorialShown, playShown;
};

class GameStateTest : public FlowFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(GameStateTest, ShowsExactlyTheStateObjectOfItsSetUp) {
  const StateCase& c = GetParam();
  prefs().SetInt("CanShowPathways", 1);  // keeps the play state's reticle routine out
  GameManager& director = MakeDirector(0);
  // All three objects start out shown, so a false in the table means the call hid that object.
  director.mainMenuObject = Make("Menu");
  director.tutorialObject = Make("Tutorial");
  director.gamePlayObject = Make("Play");
  Step();
  director.CurrentGameState(static_cast<gameState>(c.state));
  // The state is recorded even when it switches no object, as with 2 and 7.
  EXPECT_EQ(static_cast<int>(director._gameState), c.state);
  EXPECT_EQ(director.mainMenuObject->activeSelf(), c.menuShown);
  EXPECT_EQ(director.tutorialObject->activeSelf(), c.tutorialShown);
  EXPECT_EQ(director.gamePlayObject->activeSelf(), c.playShown);
}

// The play state and unknown values leave the three objects as they were (all shown here).
INSTANTIATE_TEST_SUITE_P(States, GameStateTest,
                         ::testing::Values(StateCase{0, true, false, false},
                                           StateCase{1, false, true, false},
                                           StateCase{2, true, true, true},
                                           StateCase{7, true, true, true}));

class ReticleTest : public FlowFixture {};

TEST_F(ReticleTest, HidesTheReticleOneSecondAfterTheFirstEverPlayStateOnly) {
  GameManager& director = MakeDirector(0);
  Step();
  director.CurrentGameState(gameState::gamePlay);
  // The flag is written during the call itself, not when the second is over, so a repeated entry
  // already finds it set.
  EXPECT_EQ(prefs().GetInt("CanShowPathways"), 1);
  // 0.9 s and then 1.1 s in total bracket the one-second delay without depending on the exact
  // frame.
  StepSeconds(0.9);
  EXPECT_TRUE(Reticle().activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(Reticle().activeSelf());

  // Shown again by hand, so that a second run of the routine would be noticed as the reticle
  // vanishing.
  Reticle().SetActive(true);
  director.CurrentGameState(gameState::gamePlay);
  StepSeconds(2.0);
  EXPECT_TRUE(Reticle().activeSelf()) << "a later entry into play does not hide it";
}

TEST_F(ReticleTest, DogGameplayClicksAndEntersPlayWithoutHidingTheReticleAgain) {
  // Marks the first entry into play as already done. Two seconds later the reticle must still be
  // visible, well past the one-second delay.
  prefs().SetInt("CanShowPathways", 1);
  GameManager& director = MakeDirector(0);
  director.BtnClick_Sound = Source("BtnClick_Sound");
  Step();
  director.Dog_Gameplay();
  StepSeconds(2.0);
  EXPECT_EQ(director._gameState, gameState::gamePlay);
  EXPECT_EQ(Plays("BtnClick_Sound"), 1);
  EXPECT_TRUE(Reticle().activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Task acceptance.

class AcceptTest : public FlowFixture {
 protected:
  // Wires the fields that accepting a task touches, then runs the first frame. The first trails
  // start shown and the other props hidden, so a change in either direction can be seen. Step()
  // comes last, so that start-up finds everything assigned.
  GameManager& Director(int level) {
    GameManager& director = MakeDirector(level);
    director.mobileControls = Make("mobileControls", false);
    director.mainGameplayScreen = Make("mainGameplayScreen", false);
    director.officeComputerGUI = Make("officeComputerGUI");
    input = &Make("RovaInputManager").AddComponent<RovaInputManager>();
    for (Ref<GameObject>* field : {&director.FootSetp1, &director.FootSetp1Level2,
                                   &director.FootSetp1Level3, &director.FootSetp1Level4}) {
      *field = Make("trail 1");
    }
    for (Ref<GameObject>* field :
         {&director.FootSetp2, &director.FootSetp2Level2, &director.FootSetp2Level3,
          &director.FootSetp2Level4, &director.PickMedicalBox, &director.MedicalBox,
          &director.PickFood, &director.FoodBox, &director.DroneCutScene}) {
      *field = Make("hidden prop", false);
    }
    Step();
    return director;
  }

  // The kit's close button was pressed and released in this frame: it reads as pressed (and
  // undocks the player) in the next one.
  bool UndockPressedNow() const {
    // Holds only in the frame of the press, so it must be asked right after Dai_Accept() and
    // before the next step.
    const RovaInputManager::RovaInputButton* close = input->FindButton(eRovaInput::CLOSE);
    return close->lastPressedFrame == Time::frameCount &&
           close->releasedFrame == Time::frameCount && !close->pressed;
  }

  RovaInputManager* input = nullptr;
};

struct AcceptCase {
  int level;
  // Pointers to members let the table name the director's fields before a director exists.
  std::vector<Ref<GameObject> GameManager::*> shown;  // everything else keeps its state
  bool drone;
};

class AcceptLevelTest : public AcceptTest, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptLevelTest, UndocksAndSetsUpTheLevelsTask) {
  const AcceptCase& c = GetParam();
  GameManager& director = Director(c.level);
  // The order matters: the index in this list is the level whose first trail it is.
  const std::vector<Ref<GameObject> GameManager::*> trails1{
      &GameManager::FootSetp1, &GameManager::FootSetp1Level2, &GameManager::FootSetp1Level3,
      &GameManager::FootSetp1Level4};
  const std::vector<Ref<GameObject> GameManager::*> props{
      &GameManager::FootSetp2,       &GameManager::FootSetp2Level2, &GameManager::FootSetp2Level3,
      &GameManager::FootSetp2Level4, &GameManager::PickMedicalBox,  &GameManager::MedicalBox,
      &GameManager::PickFood,        &GameManager::FoodBox};

  // Hidden first, so that finding it shown afterwards is the work of Dai_Accept().
  Reticle().SetActive(false);
  director.Dai_Accept();
  EXPECT_FALSE(director.officeComputerGUI->activeSelf()) << "left the computer";
  EXPECT_TRUE(director.mobileControls->activeSelf());
  EXPECT_TRUE(director.mainGameplayScreen->activeSelf());
  EXPECT_TRUE(Reticle().activeSelf());
  EXPECT_TRUE(UndockPressedNow());
  // Index of the trail that accepting turns off; the others stay shown. Level 2 gives 2, so only
  // FootSetp1Level3 goes. Levels 4, 10 and 11 give -1, which matches no index, and all four stay.
  const int shownTrail = c.level >= 0 && c.level <= 3 ? c.level : -1;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ((director.*trails1[i])->activeSelf(), i != shownTrail) << "first trail " << i;
  }
  for (auto prop : props) {
    const bool expected = std::find(c.shown.begin(), c.shown.end(), prop) != c.shown.end();
    EXPECT_EQ((director.*prop)->activeSelf(), expected);
  }
  // The cutscene is checked apart from the props because it comes late: still hidden after 1.9 s,
  // shown after 2.1 s on the levels with a drone.
  StepSeconds(1.9);
  EXPECT_FALSE(director.DroneCutScene->activeSelf());
  StepSeconds(0.2);
  EXPECT_EQ(director.DroneCutScene->activeSelf(), c.drone);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

// Levels 1 and 3 are the deliveries: each shows its pick-up, second trail and box, and later the
// drone. From level 4 on, accepting still undocks the player but changes none of these props.
INSTANTIATE_TEST_SUITE_P(
    Levels, AcceptLevelTest,
    ::testing::Values(
        AcceptCase{0, {&GameManager::FootSetp2}, false},
        AcceptCase{
            1,
            {&GameManager::PickMedicalBox, &GameManager::FootSetp2Level2, &GameManager::MedicalBox},
            true},
        AcceptCase{2, {&GameManager::FootSetp2Level3}, false},
        AcceptCase{3,
                   {&GameManager::PickFood, &GameManager::FootSetp2Level4, &GameManager::FoodBox},
                   true},
        AcceptCase{4, {}, false}, AcceptCase{10, {}, false}, AcceptCase{11, {}, false}));

TEST_F(AcceptTest, APauseInsideTheTwoSecondsHoldsTheDroneCutscene) {
  GameManager& director = Director(1);
  MakeServices();
  director.Dai_Accept();
  // Only unpaused time counts. One second passes before the pause and 0.9 s after it, which makes
  // 1.9 and is too early; the last 0.2 s brings it to 2.1. The five paused seconds add nothing.
  StepSeconds(1.0);
  director.Pause_Btn();
  StepSeconds(5.0);
  EXPECT_FALSE(director.DroneCutScene->activeSelf());
  director.Resume_Btn();
  StepSeconds(0.9);
  EXPECT_FALSE(director.DroneCutScene->activeSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(director.DroneCutScene->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Hand-over moves.

struct RescueCase {
  // Levels before and after start-up differ, so that reading the stored value too late would move
  // the wrong animal.
  int levelAtStart;
  int levelLater;  // "Levels" changed after start-up: sec must not look at it
  bool catMoved;
};

class RescueTest : public FlowFixture, public ::testing::WithParamInterface<RescueCase> {};

TEST_P(RescueTest, SecMovesTheAnimalOfTheLevelReadAtStart) {
  const RescueCase& c = GetParam();
  GameManager& director = MakeDirector(c.levelAtStart);
  director.Bello_Cat_2 = Make("Bello_Cat_2");
  director.Vaccine = Make("Vaccine", false);
  auto& dogBox = director.InjuredDog->AddComponent<BoxCollider>();
  auto& catBox = director.Bello_Cat_2->AddComponent<BoxCollider>();
  Step();
  // Written after the first step, when the director has already read its level.
  prefs().SetInt("Levels", c.levelLater);

  director.Transform_Location();
  // Both colliders go off at once, whichever animal is moved later.
  EXPECT_FALSE(dogBox.enabled());
  EXPECT_FALSE(catBox.enabled());
  // The move falls between 0.35 s and 0.45 s. Up to then both animals stay at the origin;
  // afterwards exactly one is at the drop point and the other has not moved.
  StepSeconds(0.35);
  ExpectNear(director.InjuredDog->transform().position(), Vec3::zero);
  ExpectNear(director.Bello_Cat_2->transform().position(), Vec3::zero);
  StepSeconds(0.1);
  ExpectNear(director.Bello_Cat_2->transform().position(), c.catMoved ? kHospitalDrop : Vec3::zero);
  ExpectNear(director.InjuredDog->transform().position(), c.catMoved ? Vec3::zero : kHospitalDrop);
  // The vaccine appears only when it is the dog that was moved.
  EXPECT_EQ(director.Vaccine->activeSelf(), !c.catMoved);
}

// Level 2 moves the cat; 0 and 6 move the dog, even though the stored level reads 2 by the time of
// the move.
INSTANTIATE_TEST_SUITE_P(Levels, RescueTest,
                         ::testing::Values(RescueCase{2, 0, true}, RescueCase{0, 2, false},
                                           RescueCase{6, 2, false}));

TEST_F(DirectorTest, VanMovesBothCatsThenCompletesHalfASecondLater) {
  GameManager& director = MakeDirector(6);
  MakeServices();
  director.Level_6_Luna_Cat = Make("Luna");
  director.Level_10_Bella_Cat = Make("Bella");
  director.CompletePenal = Make("CompletePenal", false);
  Step();
  director.Transform_Van_Postion();
  // Times since the call: the cats are still in place at 0.35 s and moved at 0.45 s; the panel is
  // still hidden at 0.85 s and shown at 1.0 s.
  StepSeconds(0.35);
  ExpectNear(director.Level_6_Luna_Cat->transform().position(), Vec3::zero);
  StepSeconds(0.1);
  ExpectNear(director.Level_6_Luna_Cat->transform().position(), kVanPoint);
  ExpectNear(director.Level_10_Bella_Cat->transform().position(), kVanPoint);
  StepSeconds(0.4);
  EXPECT_FALSE(director.CompletePenal->activeSelf());
  StepSeconds(0.15);
  EXPECT_TRUE(director.CompletePenal->activeSelf());
  // Completing level 6 stores 7, the level after it, and the game clock stands still behind the
  // panel.
  EXPECT_EQ(prefs().GetInt("Unlock"), 7);
  EXPECT_EQ(Time::timeScale, 0.0);
}

// ---------------------------------------------------------------------------------------------
// End-of-level buttons and pause.

class EndButtonsTest : public FlowFixture {
 protected:
  // The services and the loading manager are created before the first frame, so the buttons under
  // test find them in the scene.
  GameManager& Director(int level) {
    GameManager& director = MakeDirector(level);
    MakeServices();
    MakeLoadingManager();
    Step();
    return director;
  }
};

constexpr int kLast = ProgressKeys::kLastLevel;  // 10

// The stored level and the active scene expected after Next() is pressed on `level`.
struct NextCase {
  int level;
  int storedAfter;
  std::string_view scene;
};

class NextTest : public EndButtonsTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextTest, StoresTheNextLevelOrReturnsToTheMenu) {
  const NextCase& c = GetParam();
  GameManager& director = Director(c.level);
  director.Next();
  EXPECT_EQ(prefs().GetInt("Levels"), c.storedAfter);
  // The whole list is compared, so the order of the ad calls counts and an extra call fails the
  // test.
  EXPECT_EQ(AdCalls(),
            (std::vector<std::string>{"banner destroyed", "medium rectangle", "interstitial"}));
  // Long enough for the loading screen to finish; the active scene is checked only after that.
  StepSeconds(10.5);
  EXPECT_EQ(ActiveScene(), c.scene);
}

// Level 9 moves on to 10 and plays it. Level 10 is the last: the stored value stays at 10 instead
// of growing to 11, and the menu opens.
INSTANTIATE_TEST_SUITE_P(Levels, NextTest,
                         ::testing::Values(NextCase{kLast - 1, kLast, "GameplayScene"},
                                           NextCase{kLast, kLast, "MainMenu"},
                                           NextCase{0, 1, "GameplayScene"}));

TEST_F(EndButtonsTest, RestartAndMainMenuSendTheStoredLevel) {
  GameManager& director = Director(3);
  director.Restart_Btn();
  // The event text ends in the stored level, here 3.
  EXPECT_EQ(Events(), std::vector<std::string>{"Restart : 3"});
  EXPECT_EQ(AdCalls(),
            (std::vector<std::string>{"banner destroyed", "medium rectangle", "interstitial"}));
  StepSeconds(10.5);
  EXPECT_EQ(ActiveScene(), "GameplayScene");
}

TEST_F(EndButtonsTest, MainMenuShowsTheVideoAdAndReturnsToTheMenu) {
  GameManager& director = Director(4);
  director.MainMenu_Btn();
  EXPECT_EQ(Events(), std::vector<std::string>{"Home : 4"});
  // The video is not in the list yet right after the press; it joins once the overlay's wait has
  // passed.
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"banner destroyed", "medium rectangle"}));
  StepSeconds(2.1);  // the facade's overlay, in real time, comes before the video itself
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"banner destroyed", "medium rectangle", "video"}));
  StepSeconds(8.5);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

// Pauses are not counted: one resume undoes two of them, for the clock as well as for the sound.
TEST_F(EndButtonsTest, PauseTwiceAndResumeOnceLeavesTimeRunning) {
  GameManager& director = Director(0);
  director.Pause_Btn();
  director.Pause_Btn();
  EXPECT_EQ(Time::timeScale, 0.0);
  EXPECT_TRUE(AudioListener::pause);
  director.Resume_Btn();
  EXPECT_EQ(Time::timeScale, 1.0);
  EXPECT_FALSE(AudioListener::pause);
  // A single entry after two pauses and one resume shows that pausing asks for no ad.
  EXPECT_EQ(AdCalls(), std::vector<std::string>{"interstitial"});
  // The game is already running here, and the resume still makes its ad call.
  director.Resume_Btn();
  EXPECT_EQ(AdCalls().size(), 2u) << "every resume asks for an interstitial";
}

}  // namespace
}  // namespace shelter::test
