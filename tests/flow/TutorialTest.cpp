// Tutorial guidance: the one-shot hints, the van's pathway that acts every time, the van's
// scripted drive and the director's tutorial screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Outline.h"
#include "engine/timeline/PlayableDirector.h"
#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/TutorialPathWays.h"
#include "flow/VanHighlight.h"
#include "shell/LoadingManager.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

// Checks the tutorial's guidance through what is visible and what the prefs store holds. Despite
// their names, these keys record hints already given: with the key absent a hint shows itself and
// stores 1, and with 1 stored it changes nothing. The base fixture builds the outlines, trails and
// screen in their hidden state, and its tests set a starting picture, call a hint and compare the
// picture afterwards. The van tests add a timeline whose marks call the highlight's methods, so
// there the hints come from elapsed time instead of direct calls.
constexpr const char* kFlags[] = {
    "CanShowOfficeEntrance",      "CanShowOfficeComputer", "CanShowVan",
    "CanShowDogCageEntranceDoor", "CanShowDogCageDoor",    "CanShowShowPetInCageInfo",
    "CanShowShowCuboard"};

class TutorialTest : public FlowFixture {
 protected:
  TutorialTest() {
    director = &MakeDirector(0);
    director->PetInCageInfoScreen = Make("PetInCageInfoScreen", false);
    director->transportVehicleObject = Make("DeliveryVanObject");
    outlines = &Make("TutorialOutlines").AddComponent<InteractionOutline_Handler>();
    // Walks the outline fields by pointer to member, so each gets its own disabled Outline. These
    // objects share one name, which is why Visible() supplies the labels itself.
    for (Ref<Outline> InteractionOutline_Handler::*field :
         {&InteractionOutline_Handler::Office_Entrance,
          &InteractionOutline_Handler::Office_Computer, &InteractionOutline_Handler::DeliveryVan,
          &InteractionOutline_Handler::C0_Entrance, &InteractionOutline_Handler::C0_RoomA,
          &InteractionOutline_Handler::Cuboard}) {
      Outline& outline = Make("outline").AddComponent<Outline>();
      outline.SetEnabled(false);
      outlines->*field = outline;
    }
    tutorial = &Make("TutorialPathWays").AddComponent<TutorialPathWays>();
    tutorial->interactionOutline_Handler = *outlines;
    // The object names matter: Visible() reports trails by name and Reset() selects them by name.
    tutorial->Footsetp1 = Make("Footsetp1", false);
    tutorial->Footsetp2 = Make("Footsetp2", false);
    tutorial->Footsetp3 = Make("Footsetp3", false);
    tutorial->Footsetp4 = Make("Footsetp4", false);
    director->tutorialPathWays = *tutorial;
    // This frame comes after the wiring, so the components start with their references set; the
    // test of the registered instance relies on it.
    Step();
  }

  // What the player sees of the tutorial: lit outlines and trails, the information screen.
  std::vector<std::string> Visible() const {
    // The order is fixed: outlines first, then trails, then the screen. Expected lists are
    // compared as vectors and must follow it, as in {"DeliveryVan", "Footsetp3"}.
    std::vector<std::string> visible;
    const auto outline = [&](const char* name, const Ref<Outline>& ref) {
      if (ref->enabled()) visible.push_back(name);
    };
    outline("Office_Entrance", outlines->Office_Entrance);
    outline("Office_Computer", outlines->Office_Computer);
    outline("DeliveryVan", outlines->DeliveryVan);
    outline("C0_Entrance", outlines->C0_Entrance);
    outline("C0_RoomA", outlines->C0_RoomA);
    outline("Cuboard", outlines->Cuboard);
    for (const Ref<GameObject>* trail :
         {&tutorial->Footsetp1, &tutorial->Footsetp2, &tutorial->Footsetp3, &tutorial->Footsetp4}) {
      if ((*trail)->activeSelf()) visible.push_back((*trail)->name);
    }
    if (director->PetInCageInfoScreen->activeSelf()) visible.push_back("PetInCageInfoScreen");
    return visible;
  }

  // Turns off the outlines and the screen and leaves exactly the named trails active. The prefs
  // stay untouched, so a hint called after a second Reset() still finds its stored flag.
  void Reset(const std::vector<std::string>& trailsShown) {
    for (Ref<Outline>* ref :
         {&outlines->Office_Entrance, &outlines->Office_Computer, &outlines->DeliveryVan,
          &outlines->C0_Entrance, &outlines->C0_RoomA, &outlines->Cuboard}) {
      (*ref)->SetEnabled(false);
    }
    for (Ref<GameObject>* trail :
         {&tutorial->Footsetp1, &tutorial->Footsetp2, &tutorial->Footsetp3, &tutorial->Footsetp4}) {
      (*trail)->SetActive(std::find(trailsShown.begin(), trailsShown.end(), (*trail)->name) !=
                          trailsShown.end());
    }
    director->PetInCageInfoScreen->SetActive(false);
  }

  GameManager* director = nullptr;
  InteractionOutline_Handler* outlines = nullptr;
  TutorialPathWays* tutorial = nullptr;
};

struct HintCase {
  const char* name;
  // Holds a pointer to a member function, so the tutorial object is passed as the argument when it
  // is called.
  std::function<void(TutorialPathWays&)> hint;
  const char* flag;
  // Serves twice: as the starting picture, and as the expected picture after the repeated call.
  std::vector<std::string> trailsBefore;
  std::vector<std::string> visibleAfter;
};

class HintTest : public TutorialTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, ShowsOncePerInstallation) {
  const HintCase& c = GetParam();
  Reset(c.trailsBefore);
  c.hint(*tutorial);
  EXPECT_EQ(Visible(), c.visibleAfter);
  EXPECT_EQ(prefs().GetInt(c.flag), 1);
  // HasKey is stricter than reading a value: even a 0 written under another hint's key would fail.
  // The string_view makes the comparison one of text, not of pointers.
  for (const char* flag : kFlags) {
    if (std::string_view(flag) != c.flag) {
      EXPECT_FALSE(prefs().HasKey(flag)) << flag;
    }
  }

  // Clears the first call's result; without this, a repeated hint would go unnoticed because the
  // picture would already match it.
  Reset(c.trailsBefore);
  c.hint(*tutorial);
  EXPECT_EQ(Visible(), c.trailsBefore) << "the second time changes nothing";
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

// The first three hints replace one trail with the next: the van's turns Footsetp2 off and
// Footsetp3 on. The cage entrance leaves Footsetp4 lit, and the remaining hints involve no trail.
// Case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Hints, HintTest,
    ::testing::Values(
        HintCase{"OfficeEntrance",
                 &TutorialPathWays::ShowOfficeEntrancePathway,
                 "CanShowOfficeEntrance",
                 {},
                 {"Office_Entrance", "Footsetp1"}},
        HintCase{"OfficeComputer",
                 &TutorialPathWays::ShowOfficeComputerPathway,
                 "CanShowOfficeComputer",
                 {"Footsetp1"},
                 {"Office_Computer", "Footsetp2"}},
        HintCase{"Van",
                 &TutorialPathWays::ShowVanPathway,
                 "CanShowVan",
                 {"Footsetp2"},
                 {"DeliveryVan", "Footsetp3"}},
        HintCase{"DogCageEntrance",
                 &TutorialPathWays::ShowDogCageEntranceDoor,
                 "CanShowDogCageEntranceDoor",
                 {"Footsetp4"},
                 {"C0_Entrance", "Footsetp4"}},
        HintCase{"DogCageDoor",
                 &TutorialPathWays::ShowDogCageDoor,
                 "CanShowDogCageDoor",
                 {},
                 {"C0_RoomA"}},
        HintCase{"PetInCageInfo",
                 &TutorialPathWays::ShowPetInCageInfo,
                 "CanShowShowPetInCageInfo",
                 {},
                 {"PetInCageInfoScreen"}},
        HintCase{"Cuboard", &TutorialPathWays::ShowCuboard, "CanShowShowCuboard", {}, {"Cuboard"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, StartRegistersAndMarksTheNotifications) {
  EXPECT_TRUE(TutorialPathWays::instance == tutorial);
  EXPECT_EQ(prefs().GetInt("TutorialNotifications"), 1);
}

TEST_F(TutorialTest, OpeningADoorSwitchesToTheLastTrailEveryTimeEvenAfterTheTutorial) {
  for (const char* flag : kFlags) prefs().SetInt(flag, 1);
  Reset({"Footsetp2"});
  tutorial->ShowVanPathway();
  EXPECT_EQ(Visible(), std::vector<std::string>{"Footsetp2"}) << "the van comes without a hint";
  // Two rounds with every flag already 1 show that this switch depends on no stored flag.
  for (int time = 0; time < 2; ++time) {
    Reset({"Footsetp3"});
    outlines->DeliveryVan->SetEnabled(true);
    tutorial->DisbaleVanPathway();
    EXPECT_EQ(Visible(), std::vector<std::string>{"Footsetp4"}) << "door opened " << time + 1;
  }
}

TEST_F(TutorialTest, DemoInfoOkShowsTheReticleEvenWhenTheEntranceHintWasSeen) {
  prefs().SetInt("CanShowOfficeEntrance", 1);
  // Hidden first, so that the check below can only pass if the button shows it.
  Reticle().SetActive(false);
  director->demoInfoOKBtn();
  EXPECT_TRUE(Reticle().activeSelf());
  EXPECT_TRUE(Visible().empty());
}

TEST_F(TutorialTest, FinishingTheTutorialShowsItsScreenAndItsButtonGoesToTheMenu) {
  MakeServices();
  MakeLoadingManager();
  director->TutorialFinishScreen = Make("TutorialFinishScreen", false);
  Step();
  director->FinishTutorial();
  EXPECT_TRUE(director->TutorialFinishScreen->activeSelf());
  director->tutorialFinishOkBtn();
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"banner destroyed", "medium rectangle"}));
  // These waits are upper bounds, not exact delays: the video must be requested within 2.1 s and
  // the menu active within 10.6 s.
  StepSeconds(2.1);
  EXPECT_EQ(AdCalls().back(), "video");
  StepSeconds(8.5);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

// ---------------------------------------------------------------------------------------------
// The van's scripted drive.

// The van drives in on its timeline: the highlight at 1 s, the main gate at 2 s, the end of the
// drive at 6 s.
class VanTest : public TutorialTest {
 protected:
  VanTest() {
    GameObject& van = *director->transportVehicleObject;
    playable = &van.AddComponent<PlayableDirector>();
    // Keeps the timeline still until a test calls Play(), so the times below count from that call.
    playable->playOnAwake = false;
    highlight = &van.AddComponent<VanHighlight>();
    highlight->tutorialPathWays = *tutorial;
    highlight->playable = *playable;
    Timeline& drive = playable->timeline;
    drive.AddTransformTrack(van.transform())
        .AddKey(0.0, {0.0f, 0.0f, 40.0f}, Vec3::zero)
        .AddKey(6.0, {0.0f, 0.0f, -40.0f}, Vec3::zero);
    drive.AddMark(1.0, "ShowVanHighlight", *highlight, &VanHighlight::ShowVanHighlight);
    drive.AddMark(2.0, "PauseVanOnMainGate", *highlight, &VanHighlight::PauseVanOnMainGate);
    drive.AddMark(6.0, "DisableVanObject", *highlight, &VanHighlight::DisableVanObject);
    // Starts from the trail that the van's hint replaces, so a shown hint and a skipped one give
    // different pictures.
    Reset({"Footsetp2"});
  }

  PlayableDirector* playable = nullptr;
  VanHighlight* highlight = nullptr;
};

TEST_F(VanTest, WaitsAtTheGateUntilTheAnimalIsAboardThenLeavesAndHides) {
  playable->Play();
  StepSeconds(1.5);
  EXPECT_EQ(Visible(), (std::vector<std::string>{"DeliveryVan", "Footsetp3"}));
  // 5.5 s have now passed, yet the timeline should be held at its 2 s mark.
  StepSeconds(4.0);
  EXPECT_EQ(playable->state(), PlayState::Paused);
  const Vector3 atGate = director->transportVehicleObject->transform().position();
  tutorial->DisbaleVanPathway();  // the player opens the van's door
  director->isPetCollected = true;
  highlight->ContinueVanAnimation();  // the door closed with the animal inside
  EXPECT_TRUE(outlines->C0_Entrance->enabled());
  StepSeconds(1.0);
  // The drive runs from z = 40 down to z = -40, so a smaller z means the van has moved on.
  EXPECT_LT(director->transportVehicleObject->transform().position().z, atGate.z);
  // From the gate at 2 s to the end mark at 6 s takes 4 s; 4.5 s have passed since the van
  // continued, so the mark has fired.
  StepSeconds(3.5);
  EXPECT_FALSE(director->transportVehicleObject->activeSelf());
  EXPECT_FALSE(director->isPetCollected);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

TEST_F(VanTest, LaterArrivalsComeWithoutTheHint) {
  // Both flags are needed: one silences the highlight at 1 s, the other the cage entrance hint
  // that comes when the van continues.
  prefs().SetInt("CanShowVan", 1);
  prefs().SetInt("CanShowDogCageEntranceDoor", 1);
  playable->Play();
  StepSeconds(3.0);
  highlight->ContinueVanAnimation();
  // Puts the timeline near 2.5 s, past the gate but well before the end mark that would hide the
  // van.
  StepSeconds(0.5);
  EXPECT_EQ(playable->state(), PlayState::Playing);
  EXPECT_EQ(Visible(), std::vector<std::string>{"Footsetp2"});
}

}  // namespace
}  // namespace shelter::test
