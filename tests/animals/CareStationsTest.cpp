// The care stations: the five washing and drying steps with their effects, close-ups, tools,
// buttons and delays, the washed dog let shake the water off after each rinse, the second rinse
// and the bandage completing the level, and frozen time holding a step.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "animals/Animal_Physics.h"
#include "animals/WashDogHandler.h"
#include "animals/bandage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "support/AnimalsFixture.h"

namespace shelter::test {
namespace {

// Runs the wash station's five steps and the bandage on hand-built objects, stepping time to just
// before and then up to the end of each delay. One station serves the whole wash sequence, because
// each step destroys its own tool and most of them light the tool of the step after. Level
// completions are counted as a difference from the number before each action, since the director
// keeps counting across steps. An error logged during a test fails it at teardown, even if its own
// expectations hold.
class CareStationsTest : public AnimalsFixture {
 protected:
  void SetUp() override { Director(5); }
  void TearDown() override { EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines(); }

  // The wash station as the scene leaves it: effects and close-ups hidden, tools with their
  // outlines off (the second nozzle hidden too), buttons shown.
  WashDogHandler& Station() {
    WashDogHandler& wash = Make("WashStation").AddComponent<WashDogHandler>();
    // Pairs of a member pointer and an object name let one loop fill many fields through
    // wash.*field.
    for (auto [field, name] : {std::pair{&WashDogHandler::Camera, "Camera"},
                               std::pair{&WashDogHandler::Camera2, "Camera2"},
                               std::pair{&WashDogHandler::Nozzle, "Nozzle"},
                               std::pair{&WashDogHandler::Shampo, "Shampo"},
                               std::pair{&WashDogHandler::Sponge, "Sponge"},
                               std::pair{&WashDogHandler::Drayer, "Drayer"},
                               std::pair{&WashDogHandler::Level5FootSetp, "Level5FootSetp"}}) {
      wash.*field = Make(name, false);
    }
    // PetDog is listed among the tools because drying ends by lighting the dog itself, so it needs
    // an outline too.
    for (auto [field, name] : {std::pair{&WashDogHandler::PlayerHandNozzle, "PlayerHandNozzle"},
                               std::pair{&WashDogHandler::playerhandShampoo, "playerhandShampoo"},
                               std::pair{&WashDogHandler::playerHandSponge, "playerHandSponge"},
                               std::pair{&WashDogHandler::PlayerhandNozzle2, "PlayerhandNozzle2"},
                               std::pair{&WashDogHandler::PlayerHandDrayer, "PlayerHandDrayer"},
                               std::pair{&WashDogHandler::PetDog, "PetDog"}}) {
      GameObject& tool = Make(name);
      tool.AddComponent<Outline>().SetEnabled(false);
      wash.*field = tool;
    }
    // The sponge step therefore has to show this nozzle as well as light it; the other tools are
    // visible from the start.
    wash.PlayerhandNozzle2->SetActive(false);
    wash.PetDog->AddComponent<Animator>().DeclareBool(Animal_Physics::kShakeOff);
    for (auto [field, name] : {std::pair{&WashDogHandler::NozzleButton, "NozzleButton"},
                               std::pair{&WashDogHandler::ShampooButton, "ShampooButton"},
                               std::pair{&WashDogHandler::SpangeButton, "SpangeButton"},
                               std::pair{&WashDogHandler::DrayerButton, "DrayerButton"}}) {
      wash.*field = Make(name);
    }
    return wash;
  }

  // Looks only at the outline, so a hidden tool can count as lit; visibility is checked
  // separately. The tool must still exist.
  static bool Lit(const Ref<GameObject>& tool) { return tool->GetComponent<Outline>()->enabled(); }
  static bool ShakesOff(WashDogHandler& wash) {
    return wash.PetDog->GetComponent<Animator>()->GetBool(Animal_Physics::kShakeOff);
  }
};

TEST_F(CareStationsTest, EachWashStepShowsItsEffectThenLightsTheNextToolAndHidesItsButton) {
  using Field = Ref<GameObject> WashDogHandler::*;
  struct WashStep {
    const char* name;
    void (WashDogHandler::*start)();
    Field effect;
    Field closeUp;
    Field tool;  // destroyed as the step starts
    double seconds;
    Field next;         // shown and lit when it ends (nullptr: none)
    Field button;       // hidden when it ends
    bool buttonAtOnce;  // ... or already as it starts
    bool completes;
    bool shakes;  // the washed dog may shake the water off when it ends
  };
  using W = WashDogHandler;
  // The order matters: the first three rows each light the tool that the following row uses up.
  // The first rinse, for example, destroys PlayerHandNozzle at once and after 5 seconds lights
  // playerhandShampoo, which the shampoo row then destroys. The second rinse lights nothing, and
  // drying ends on the dog.
  const WashStep steps[] = {
      {"first rinse", &W::NozzleBtn, &W::Nozzle, &W::Camera, &W::PlayerHandNozzle, 5.0,
       &W::playerhandShampoo, &W::NozzleButton, false, false, true},
      {"shampoo", &W::ShampooBtn, &W::Shampo, &W::Camera, &W::playerhandShampoo, 4.0,
       &W::playerHandSponge, &W::ShampooButton, false, false, false},
      {"sponge", &W::SpangeBtn, &W::Sponge, &W::Camera, &W::playerHandSponge, 5.0,
       &W::PlayerhandNozzle2, &W::SpangeButton, false, false, false},
      {"second rinse", &W::NozzleBtn2, &W::Nozzle, &W::Camera, &W::PlayerhandNozzle2, 5.0, nullptr,
       &W::NozzleButton, false, true, true},
      {"drying", &W::DrayerBtn, &W::Drayer, &W::Camera2, &W::PlayerHandDrayer, 4.0, &W::PetDog,
       &W::DrayerButton, true, false, false},
  };
  WashDogHandler& wash = Station();
  for (const WashStep& s : steps) {
    SCOPED_TRACE(s.name);
    (wash.*s.button)->SetActive(true);  // the second rinse hides the first rinse's button again
    const int completions = Completions();
    (wash.*(s.start))();
    // A rinse leaves the flag set when it ends, so in the shampoo and drying rows this shows that
    // starting a step clears it.
    EXPECT_FALSE(ShakesOff(wash)) << "no shaking while a step goes on";
    EXPECT_TRUE((wash.*s.effect)->activeSelf());
    EXPECT_TRUE((wash.*s.closeUp)->activeSelf());
    // Drying alone hides its button as it starts; the other buttons stay until their step ends.
    EXPECT_EQ((wash.*s.button)->activeSelf(), !s.buttonAtOnce);
    // The destroyed tool is looked at after a frame has passed, when its reference must test as
    // empty.
    Step();
    EXPECT_FALSE(wash.*s.tool) << "the tool is destroyed";

    // For a 5 second step this reaches 4.9 seconds plus the single frame above, so the effect must
    // still show. The last 0.1 then carries it past the end.
    StepSeconds(s.seconds - 0.1);
    EXPECT_TRUE((wash.*s.effect)->activeSelf());
    // A null member pointer must not be applied to the station, and the second rinse has no next
    // tool.
    if (s.next != nullptr) {
      EXPECT_FALSE(Lit(wash.*s.next));
    }
    StepSeconds(0.1);
    EXPECT_FALSE((wash.*s.effect)->activeSelf());
    EXPECT_FALSE((wash.*s.closeUp)->activeSelf());
    EXPECT_FALSE((wash.*s.button)->activeSelf());
    if (s.next != nullptr) {
      EXPECT_TRUE((wash.*s.next)->activeSelf());
      EXPECT_TRUE(Lit(wash.*s.next));
    }
    EXPECT_EQ(Completions(), completions + (s.completes ? 1 : 0));
    EXPECT_EQ(ShakesOff(wash), s.shakes);
    // A completed level leaves time frozen, and drying, the next row, could not run out its delay
    // without this.
    if (s.completes) Unfreeze();
  }
  EXPECT_TRUE(wash.Level5FootSetp->activeSelf()) << "drying shows the trail";
  // Waits well beyond the longest delay, so that a late completion from another step would be
  // counted.
  StepSeconds(10.0);
  EXPECT_EQ(Completions(), 1) << "only the second rinse completes";
}

TEST_F(CareStationsTest, FrozenTimeHoldsAStep) {
  WashDogHandler& wash = Station();
  wash.NozzleBtn2();
  // Frozen only after the step has begun, so its delay is already pending. Twenty seconds is four
  // times that delay, yet nothing may end.
  Time::timeScale = 0.0;
  StepSeconds(20.0);
  EXPECT_TRUE(wash.Nozzle->activeSelf());
  EXPECT_EQ(Completions(), 0);
  Time::timeScale = 1.0;
  // No time ran before the freeze, so the full 5 seconds are still owed once time moves again.
  StepSeconds(5.0);
  EXPECT_FALSE(wash.Nozzle->activeSelf());
  EXPECT_EQ(Completions(), 1);
}

TEST_F(CareStationsTest, TheBandageCompletesTheLevelTwoSecondsLaterShownOrNot) {
  // With level9 false the bandage is shown at once; with it true the object stays hidden. The
  // completion comes after 2 seconds in both cases.
  for (bool level9 : {false, true}) {
    SCOPED_TRACE(level9 ? "level9" : "bandage left on");
    bandage& spot = Make("BandageSpot").AddComponent<bandage>();
    spot.Bandage_obj = Make("Bandage_obj", false);
    spot.level9 = level9;
    const int completions = Completions();
    spot.Bandage();
    EXPECT_EQ(spot.Bandage_obj->activeSelf(), !level9);
    StepSeconds(1.9);
    EXPECT_EQ(Completions(), completions);
    StepSeconds(0.1);
    EXPECT_EQ(Completions(), completions + 1);
    EXPECT_EQ(spot.Bandage_obj->activeSelf(), !level9);
    // The second pass needs running time for its own 2 second delay.
    Unfreeze();
  }
}

}  // namespace
}  // namespace shelter::test
