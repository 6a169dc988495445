// The ambulance rescue: getting in and out, the level's rescue spot, and the pick-up and
// drop-off zones - the stop, the fade, stepping out beside the ambulance half a second later
// and the level's objective text.
#include <gtest/gtest.h>

#include <string>

#include "animals/AmbulanceDrive.h"
#include "animals/AmbulanceHandler.h"
#include "engine/anim/Outline.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "flow/InteractionOutline_Handler.h"
#include "support/AnimalsFixture.h"

namespace shelter::test {
namespace {

// Plays the ambulance rescue in a scene built by hand, from getting in to stepping out at the
// drop-off. Scene() replaces the whole world and points the fixture's references at the new
// objects, so a test calls it before anything else. AmbulanceDrive swaps the walking controls for
// the driving ones and back. AmbulanceHandler reacts to a tagged zone that overlaps the
// ambulance's trigger: it stops the body, shows the fade and puts the player out half a second
// later. The stored level picks the rescue spot, the objective text and the outline.
constexpr const char* kRescue = "Go to the Dog and Rescue Them";
constexpr const char* kDrop = "Go inside the Shelter and drop the Dog";
const Vector3 kStepOutAt{5.0f, -8.11f, 3.0f};

class AmbulanceTest : public AnimalsFixture {
 protected:
  // Scene() does not clear the log, so an error from an earlier round of a test's loop still fails
  // the test here.
  void TearDown() override { EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines(); }

  // A fresh play scene at `level`: the kit's objects first (as the kit makes them when the
  // scene starts), then the ambulance with its body, car controller and trigger zone, the
  // driving and walking controls, the rescue spots and the objective panel.
  void Scene(int level) {
    // The old world is torn down before the new one is built. With the assignment alone, both
    // would exist for a moment.
    world.reset();
    world = std::make_unique<World>();
    // Stored before the objects are made, so a component that reads the level as it starts already
    // finds it.
    prefs().SetInt("Levels", level);
    player = Make("RovaPlayerController(Clone)");
    hud = Make("RovaDefaultHUD(Clone)");
    saveLoad = Make("RovaSaveLoadManager(Clone)");
    input = Make("RovaInputManager(Clone)");

    GameObject& ambulance = Make("Ambulance");
    Rigidbody& body = ambulance.AddComponent<Rigidbody>();
    // The scene has no floor, so the body would fall as soon as getting in makes it non-kinematic.
    body.useGravity = false;
    body.isKinematic = true;  // parked
    ambulance.AddComponent<CarController>().SetEnabled(false);
    BoxCollider& zone = ambulance.AddComponent<BoxCollider>();
    // As a trigger the box reports an overlap with a zone instead of colliding with it.
    zone.isTrigger = true;
    zone.size = {2.0f, 2.0f, 4.0f};

    drive = Make("AmbulanceDrive").AddComponent<AmbulanceDrive>();
    drive->Ambulance = ambulance;
    drive->AmbulanceControl = Make("AmbulanceControl", false);
    drive->PlayerControl = Make("PlayerControl");
    drive->AmbulanceCamera = Make("AmbulanceCamera", false);
    drive->PickRescue = Make("PickRescue", false);
    drive->PickRescuePoint3 = Make("PickRescuePoint3", false);

    handler = ambulance.AddComponent<AmbulanceHandler>();
    handler->Ambulance = ambulance;
    // The handler and the drive share the same control objects, so Walking() can judge the result
    // of either way out.
    handler->PlayerCanvas = drive->PlayerControl;
    handler->AmbulanceControl = drive->AmbulanceControl;
    handler->AmbulanceCamera = drive->AmbulanceCamera;
    GameObject& point = Make("AmbulancePosition");
    point.transform().SetPosition(kStepOutAt);
    // Position and turn both differ from the defaults, so a step-out that forgets one of them
    // shows up.
    point.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    handler->AmbulancePosition = point.transform();
    handler->FadeImage = Make("FadeImage", false);
    handler->DialoughText = MakeUi("DialoughText", false);
    label = MakeUi("Label", true, &handler->DialoughText->transform()).AddComponent<Text>();
    // A marker text: finding it later proves that the label was not written to. The label itself
    // is active but stays hidden as long as its parent panel is off.
    label->text = "scene text";
    auto& outlines = Make("Outlines").AddComponent<InteractionOutline_Handler>();
    outlines.Ambulance = ambulance.AddComponent<Outline>();
    handler->interactionOutline_Handler = outlines;
    // One frame lets the components start before a test calls them.
    Step();
  }

  // Needs both halves of the swap: player, HUD and walking controls on, ambulance camera and
  // controls off.
  bool Walking() const {
    return player->activeSelf() && hud->activeSelf() && drive->PlayerControl->activeSelf() &&
           !drive->AmbulanceCamera->activeSelf() && !drive->AmbulanceControl->activeSelf();
  }
  bool Kinematic() const { return drive->Ambulance->GetComponent<Rigidbody>()->isKinematic; }
  bool CarEnabled() const { return drive->Ambulance->GetComponent<CarController>()->enabled(); }

  // A zone object with `tag` where the ambulance stands; the next physics step reports it.
  Ref<GameObject> Zone(const std::string& tag) {
    GameObject& zone = Make(tag + " zone");
    zone.tag = tag;
    // Wide enough to overlap the ambulance's 2 x 2 x 4 trigger when both stand in the same place.
    zone.AddComponent<BoxCollider>().size = {3.0f, 3.0f, 3.0f};
    return zone;
  }
  // Steps frame by frame until the fade shows (the ambulance entered a zone).
  bool StepUntilFaded() {
    // A physics step need not fall into the very next frame, so a few are allowed. The limit turns
    // a zone that is never noticed into a failure instead of an endless loop.
    for (int frame = 0; frame < 10; ++frame) {
      Step();
      if (handler->FadeImage->activeSelf()) return true;
    }
    return false;
  }

  Ref<GameObject> player, hud, saveLoad, input;
  Ref<AmbulanceDrive> drive;
  Ref<AmbulanceHandler> handler;
  Ref<Text> label;
};

// Level 0 shows PickRescue, level 2 shows PickRescuePoint3, and levels 1 and 3 show neither.
TEST_F(AmbulanceTest, GettingInHandsTheControlsToTheAmbulanceAndShowsTheLevelsRescueSpot) {
  struct Case {
    int level;
    bool pickRescue;
    bool pickRescuePoint3;
  };
  for (const Case& c :
       {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.level);
    Scene(c.level);
    drive->ActiveAmbulance();
    EXPECT_TRUE(CarEnabled());
    EXPECT_FALSE(Kinematic());
    EXPECT_TRUE(drive->AmbulanceCamera->activeSelf());
    EXPECT_TRUE(drive->AmbulanceControl->activeSelf());
    EXPECT_FALSE(drive->PlayerControl->activeSelf());
    for (const Ref<GameObject>& kit : {player, hud, saveLoad, input})
      EXPECT_FALSE(kit->activeSelf());
    EXPECT_EQ(drive->PickRescue->activeSelf(), c.pickRescue);
    EXPECT_EQ(drive->PickRescuePoint3->activeSelf(), c.pickRescuePoint3);
  }
}

// The contrast to a zone's step-out: the car controller goes off, the body stays non-kinematic and
// the player comes back where they stood, not at the step-out point.
TEST_F(AmbulanceTest, GettingOutAwayFromAZoneGivesBackTheKitsManagersAndLeavesTheBodyAsItIs) {
  Scene(1);
  player->transform().SetPosition({-2.0f, -8.11f, 7.0f});
  drive->ActiveAmbulance();
  drive->DeActiveAmbulance();
  EXPECT_FALSE(CarEnabled());
  EXPECT_TRUE(Walking());
  EXPECT_TRUE(saveLoad->activeSelf());
  EXPECT_TRUE(input->activeSelf()) << "the player can use things again";
  EXPECT_FALSE(Kinematic());
  EXPECT_EQ(player->transform().position(), Vector3(-2.0f, -8.11f, 7.0f)) << "not moved";
}

TEST_F(AmbulanceTest, AZoneStopsTheAmbulanceFadesAndPutsThePlayerOutWithTheLevelsText) {
  struct Case {
    int level;
    const char* tag;
    const char* text;  // nullptr: the label is left alone
    bool outlineOff;
  };
  // Level 1 keeps the rescue text even at the drop-off. Only level 2 switches the outline off.
  // Levels 3 and 9 have no text of their own, so the panel stays hidden and the label keeps its
  // scene text.
  const Case cases[] = {
      {0, "Pick", kRescue, false}, {0, "Drop", kDrop, false},   {1, "Pick", kRescue, false},
      {1, "Drop", kRescue, false}, {2, "Pick", kRescue, true},  {2, "Drop", kDrop, true},
      {3, "Pick", nullptr, false}, {9, "Drop", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.tag);
    Scene(c.level);
    drive->ActiveAmbulance();
    Ref<GameObject> zone = Zone(c.tag);
    ASSERT_TRUE(StepUntilFaded());
    EXPECT_TRUE(Kinematic()) << "the ambulance stops";
    EXPECT_FALSE(player->activeSelf());
    Step();
    // A reference to a destroyed object tests false, so this shows that the zone is gone one frame
    // after the fade began.
    EXPECT_FALSE(zone) << "a zone is used once";

    // Brackets the half-second delay. After one frame and 0.4 s the fade is still up, and another
    // 0.1 s takes the time just past 0.5 s.
    StepSeconds(0.4);
    EXPECT_TRUE(handler->FadeImage->activeSelf());
    EXPECT_FALSE(player->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(handler->FadeImage->activeSelf());
    EXPECT_TRUE(Walking());
    EXPECT_TRUE(saveLoad->activeSelf());
    EXPECT_TRUE(input->activeSelf());
    EXPECT_EQ(player->transform().position(), kStepOutAt);
    EXPECT_NEAR(player->transform().eulerAngles().y, 90.0f, 1e-3f);
    // Unlike DeActiveAmbulance(), a zone leaves the controller enabled, and the kinematic body is
    // what holds the ambulance still.
    EXPECT_TRUE(CarEnabled()) << "the car controller stays on";
    EXPECT_EQ(handler->DialoughText->activeSelf(), c.text != nullptr);
    EXPECT_EQ(label->text, c.text != nullptr ? c.text : "scene text");
    EXPECT_EQ(handler->interactionOutline_Handler->Ambulance->enabled(), !c.outlineOff);
  }
}

TEST_F(AmbulanceTest, AnObjectWithAnotherTagChangesNothing) {
  Scene(0);
  drive->ActiveAmbulance();
  Ref<GameObject> other = Zone("Player");
  // Twice the step-out delay, so a fade or step-out wrongly started by this object would have
  // shown by now.
  StepSeconds(1.0);
  EXPECT_TRUE(other);
  EXPECT_FALSE(Kinematic());
  EXPECT_FALSE(handler->FadeImage->activeSelf());
  EXPECT_FALSE(player->activeSelf()) << "still driving";
  EXPECT_EQ(label->text, "scene text");
}

// The second zone neither cancels nor postpones the first one's step-out. Counted from the
// pick-up, the drop-off is entered at about 0.2 s, the first step-out comes at 0.5 s and the
// second at about 0.7 s.
TEST_F(AmbulanceTest, TwoZonesWithinOneFadeBothPutThePlayerOut) {
  Scene(0);
  drive->ActiveAmbulance();
  Zone("Pick");
  ASSERT_TRUE(StepUntilFaded());
  StepSeconds(0.2);
  Zone("Drop");
  StepSeconds(0.3);  // the pick-up's step-out is due now, the drop-off's 0.2 s later
  EXPECT_TRUE(Walking());
  EXPECT_EQ(label->text, kRescue);
  // The drop-off's step-out is still pending although the player is already walking. When it runs,
  // it replaces the text and leaves the player walking.
  EXPECT_TRUE(handler->IsInvoking("PlayerActiveDrop"));
  StepSeconds(0.25);
  EXPECT_FALSE(handler->IsInvoking("PlayerActiveDrop"));
  EXPECT_EQ(label->text, kDrop);
  EXPECT_TRUE(Walking());
}

}  // namespace
}  // namespace shelter::test
