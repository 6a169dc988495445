// The play scene's sounds as a player meets them: the footsteps of each ground at a walk and a
// run, the loops of the wash station's steps, the fanfare of a finished level, and the captions
// that say what is heard and where, when the player has turned them on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "animals/Animal_Physics.h"
#include "e2e/SceneWorld.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "scenes/sound/Footsteps.h"
#include "scenes/sound/SoundCaptions.h"
#include "scenes/sound/SoundCue.h"
#include "shell/Settings.h"

namespace {

using shelter::e2e::SceneWorld;

class PlaySoundsTest : public ::testing::Test {
 protected:
  explicit PlaySoundsTest(int level = 4) {
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.world.prefs().SetInt("CanShowPathways", 1);
    scenes.world.prefs().SetInt("Levels", level);
    scenes.Open("GameplayScene");
  }
  engine::GameObject& Named(const std::string& name) {
    for (const auto& object : scenes.world.objects()) {
      if (object->name == name) return *object;
    }
    throw std::runtime_error("no object named " + name);
  }
  engine::GameObject& Player() {
    for (const auto& object : scenes.world.objects()) {
      if (object->tag == "Player") return *object;
    }
    throw std::runtime_error("no player");
  }
  // The sounds started since `from` (an index into the plays), by clip name.
  std::vector<engine::PlayReport> PlaysSince(std::size_t from) const {
    const auto& plays = scenes.audio->plays();
    return {plays.begin() + static_cast<std::ptrdiff_t>(from), plays.end()};
  }

  SceneWorld scenes;
};

// The player's body carried across a ground at a steady pace: the walking controller and the
// capsule are set aside so the body moves exactly as the test says.
TEST_F(PlaySoundsTest, FootstepsFollowTheGroundAndThePace) {
  engine::GameObject& player = Player();
  player.GetComponent<engine::FirstPersonController>()->SetEnabled(false);
  player.GetComponent<engine::CharacterMover>()->SetEnabled(false);
  const auto groundOf = [&](const std::string& path) {
    return scenes.At(path).transform().position();
  };
  const engine::Vector3 office = groundOf("Shelter/Office/FloorPaint");
  const engine::Vector3 road = groundOf("Shelter/Floors/Road");
  const engine::Vector3 verge = groundOf("Shelter/Floors/Verge");
  const engine::Vector3 cargo = Named("CargoFloor").transform().position();
  struct Case {
    const char* ground;
    engine::Vector3 from;
    float speed;  // m/s along z
    const char* clip;
    float volume;
  };
  const float eyeLevel = 1.0f;
  const Case cases[] = {
      {"the yard, walking", {14.0f, -7.0f + eyeLevel, -20.0f}, 3.0f, "FootstepGravel", 0.55f},
      {"the yard, running", {14.0f, -7.0f + eyeLevel, -20.0f}, 6.0f, "FootstepGravel", 0.85f},
      {"the road, walking", road + engine::Vector3(0, 0.25f + eyeLevel, 0), 3.0f, "FootstepRoad",
       0.55f},
      {"the verge, running", verge + engine::Vector3(0, 0.25f + eyeLevel, 0), 6.0f, "FootstepGrass",
       0.85f},
      {"the office floor, walking", office + engine::Vector3(-2.0f, eyeLevel, 0), 3.0f,
       "FootstepFloor", 0.55f},
      {"the van's boards, walking", cargo + engine::Vector3(0, eyeLevel, 0), 1.5f, "FootstepWood",
       0.55f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    player.transform().SetPosition(c.from);
    scenes.Step(2);  // standing
    const std::size_t before = scenes.audio->plays().size();
    const int frames = 60;  // a second at the pace
    for (int f = 0; f < frames; ++f) {
      player.transform().SetPosition(c.from + engine::Vector3(0, 0, c.speed * (f + 1) / 60.0f));
      scenes.Step();
    }
    int steps = 0;
    for (const engine::PlayReport& play : PlaysSince(before)) {
      if (play.source != player.name) continue;
      ++steps;
      EXPECT_EQ(play.clip.substr(0, play.clip.size() - 1), c.clip);
      EXPECT_NEAR(play.volume, c.volume, 1e-4f);
    }
    // A stride of 0.8 m walking, 1.15 m running.
    const float stride = c.speed > 4.5f ? 1.15f : 0.8f;
    EXPECT_NEAR(steps, c.speed / stride, 1.0) << "steps in a second";
    // Standing still: no more steps.
    const std::size_t still = scenes.audio->plays().size();
    scenes.Step(60);
    for (const engine::PlayReport& play : PlaysSince(still)) {
      EXPECT_NE(play.source, player.name);
    }
  }
}

// Which loop sounds during each step of the wash, as the buttons are tapped.
TEST_F(PlaySoundsTest, TheWashStationsStepsSoundTheirTools) {
  scenes.world.prefs().SetInt(shelter::Settings::Key("soundCaptions"), 1);
  scenes.At("Levels/Level4/MuddyDog")
      .GetComponent<shelter::RovaInteractablePickupScript>()
      ->pickupOrPutBack(true);
  scenes.Step();
  struct Step {
    const char* button;
    const char* clip;     // the loop started for the step
    const char* caption;  // shown while it sounds
    int seconds;
  };
  const Step steps[] = {
      {"NozzleButton", "WaterRunning", "water running", 5},
      {"ShampooButton", "Foam", "foam lathering", 4},
      {"SpangeButton", "Foam", "foam lathering", 5},
      {"DrayerButton", "HairDryer", "the dryer blows", 4},
      {"NozzleButton2", "WaterRunning", "water running", 5},
  };
  auto* captions = shelter::SoundCaptions::instance.get();
  ASSERT_NE(captions, nullptr);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    const std::size_t before = scenes.audio->plays().size();
    ASSERT_EQ(scenes.Tap("WashCanvas/Buttons/" + std::string(step.button)), step.button);
    scenes.Step(30);
    int loops = 0;
    for (const engine::PlayReport& play : PlaysSince(before)) {
      if (!play.oneShot && play.clip == step.clip) ++loops;
    }
    EXPECT_EQ(loops, 1);
    std::string shown;
    for (auto edge : {shelter::SoundCaptions::Edge::Left, shelter::SoundCaptions::Edge::Right,
                      shelter::SoundCaptions::Edge::Top, shelter::SoundCaptions::Edge::Bottom}) {
      shown += captions->Shown(edge) + "|";
    }
    EXPECT_NE(shown.find(step.caption), std::string::npos) << shown;
    scenes.Step(step.seconds * 60 - 28);
  }
  // The level is done: the tools are put away, every loop has stopped, and the fanfare plays.
  scenes.Step(30);
  int fanfares = 0;
  for (const engine::PlayReport& play : scenes.audio->plays()) {
    if (play.clip == "Fanfare") ++fanfares;
  }
  EXPECT_EQ(fanfares, 1);
  for (const char* cue : {"Sound_Water", "Sound_Foam", "Sound_Dryer"}) {
    for (const auto& object : scenes.world.objects()) {
      if (object->name != cue) continue;
      EXPECT_FALSE(object->GetComponent<shelter::SoundCue>()->sounding()) << cue;
    }
  }
}

TEST_F(PlaySoundsTest, CaptionsStayOffUntilThePlayerTurnsThemOn) {
  auto* captions = shelter::SoundCaptions::instance.get();
  ASSERT_NE(captions, nullptr);
  shelter::SoundCaptions::Show("a dog barks", engine::Vector3(0.0f), true, 3.0);
  scenes.Step();
  EXPECT_EQ(captions->Shown(shelter::SoundCaptions::Edge::Bottom), "");
  EXPECT_EQ(captions->Shown(shelter::SoundCaptions::Edge::Top), "");
  EXPECT_EQ(captions->Shown(shelter::SoundCaptions::Edge::Left), "");
  EXPECT_EQ(captions->Shown(shelter::SoundCaptions::Edge::Right), "");
}

}  // namespace

namespace {

// Every cue of the scene's table finds its object: a renamed object would silently lose its
// sound otherwise.
TEST_F(PlaySoundsTest, EveryCueOfTheTableIsInTheScene) {
  const char* const cues[] = {
      "Sound_Water",        "Sound_Foam",         "Sound_Dryer",    "Sound_Bandage",
      "Sound_FoodFilling",  "Sound_WaterFilling", "Sound_Engine",   "Sound_Siren",
      "Sound_Arrives",      "Sound_Traffic",      "Sound_Rotors",   "Sound_Mail",
      "Sound_Notification", "Sound_Coins",        "Sound_Diamonds", "Sound_Fanfare",
      "Sound_Eat",          "Sound_Pant",         "Sound_Purr",
  };
  for (const char* cue : cues) {
    int found = 0;
    for (const auto& object : scenes.world.objects()) {
      if (object->name == cue && object->GetComponent<shelter::SoundCue>() != nullptr) ++found;
    }
    EXPECT_GE(found, 1) << cue;
  }
  EXPECT_NE(Player().GetComponent<shelter::Footsteps>(), nullptr);
  // Whatever is carried by hand sounds as it is picked up and put down.
  int carried = 0;
  for (const auto& object : scenes.world.objects()) {
    auto* pickup = object->GetComponent<shelter::RovaInteractablePickupScript>();
    if (pickup == nullptr || object->GetComponent<shelter::Animal_Physics>() != nullptr) continue;
    ++carried;
    ASSERT_FALSE(pickup->pickupSounds.empty()) << object->name;
    ASSERT_FALSE(pickup->putBackSounds.empty()) << object->name;
    EXPECT_EQ(pickup->pickupSounds.front()->name(), "PickUp") << object->name;
    EXPECT_EQ(pickup->putBackSounds.front()->name(), "PutBack") << object->name;
  }
  EXPECT_GT(carried, 0);
}

}  // namespace

namespace {

// A dog's voice when it is lifted and set down, by where it is set down.
TEST_F(PlaySoundsTest, ADogWhinesWhenLiftedAndBarksWhenCaged) {
  engine::GameObject& dog = scenes.At("Levels/Level4/MuddyDog");
  auto& pickup = *dog.GetComponent<shelter::RovaInteractablePickupScript>();
  auto manager = shelter::RovaInteractionManagerScript::Instance();
  ASSERT_TRUE(manager);
  struct Case {
    const char* what;
    bool putBack;
    const char* place;  // the place looked at when setting down
    std::vector<std::string> clips;
  };
  const Case cases[] = {
      {"lifted", false, nullptr, {"DogWhine"}},
      {"set down in a cage", true, "PutDogPos_Cage1", {"CageDoorClose", "DogBark"}},
      {"lifted again", false, nullptr, {"DogWhine"}},
      {"set down elsewhere", true, "PutBackTub", {"PutBack"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* place = nullptr;
    if (c.place != nullptr) {
      for (const auto& object : scenes.world.objects()) {
        if (object->name.find(c.place) != std::string::npos) place = object.get();
      }
      if (place == nullptr) place = &scenes.world.CreateGameObject(c.place);  // a plain place
    }
    manager->currentPutbackObject = place != nullptr ? engine::Ref<engine::GameObject>(*place)
                                                     : engine::Ref<engine::GameObject>();
    const std::size_t before = scenes.audio->plays().size();
    pickup.pickupOrPutBack(c.putBack);
    scenes.Step(2);
    std::vector<std::string> heard;
    for (const engine::PlayReport& play : PlaysSince(before)) {
      if (play.source != dog.name) continue;
      std::string clip = play.clip;
      if (clip.starts_with("DogBark")) clip = "DogBark";  // either bark
      heard.push_back(clip);
    }
    EXPECT_EQ(heard, c.clips);
  }
}

}  // namespace

namespace {

// The ambulance's engine note rises with its speed, and its siren sounds while it drives out.
TEST_F(PlaySoundsTest, TheAmbulancesEngineFollowsItsSpeedAndItsSirenItsRun) {
  engine::GameObject& ambulance = Named("Ambulance");
  auto* car = ambulance.GetComponent<engine::CarController>();
  ASSERT_NE(car, nullptr);
  const auto cue = [&](const char* name) -> shelter::SoundCue& {
    for (const auto& object : scenes.world.objects()) {
      if (object->name == name && object->transform().IsChildOf(ambulance.transform())) {
        return *object->GetComponent<shelter::SoundCue>();
      }
    }
    throw std::runtime_error(std::string("no cue ") + name);
  };
  shelter::SoundCue& engineCue = cue("Sound_Engine");
  shelter::SoundCue& siren = cue("Sound_Siren");
  EXPECT_FALSE(engineCue.sounding()) << "parked";
  car->SetEnabled(true);
  ambulance.GetComponent<engine::Rigidbody>()->isKinematic = true;
  const engine::Vector3 from = ambulance.transform().position();
  struct Case {
    float speed;
    bool siren;
  };
  float at = 0.0f;
  for (const Case c : {Case{0.0f, false}, Case{6.0f, true}, Case{12.0f, true}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.speed);
    for (int f = 0; f < 30; ++f) {
      at += c.speed / 60.0f;
      ambulance.transform().SetPosition(from + engine::Vector3(0.0f, 0.0f, -at));
      scenes.Step();
    }
    EXPECT_TRUE(engineCue.sounding());
    EXPECT_NEAR(engineCue.source->pitch, 0.8f + c.speed / 15.0f, 0.05f);
    EXPECT_EQ(siren.sounding(), c.siren);
  }
  car->SetEnabled(false);
  scenes.Step(2);
  EXPECT_FALSE(engineCue.sounding()) << "parked again";
  EXPECT_FALSE(siren.sounding());
}

}  // namespace

namespace {

// A player who already has coins and diamonds hears nothing of them at the start of a level,
// and hears the coins when a reward is paid.
class PlaySoundsWithSavingsTest : public ::testing::Test {
 protected:
  PlaySoundsWithSavingsTest() {
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.world.prefs().SetInt("CanShowPathways", 1);
    scenes.world.prefs().SetInt("Levels", 3);
    scenes.world.prefs().SetInt("Cash", 1250);
    scenes.world.prefs().SetInt("Diamonds", 40);
    scenes.Open("GameplayScene");
  }
  int Heard(const std::string& clip) const {
    int count = 0;
    for (const engine::PlayReport& play : scenes.audio->plays()) count += play.clip == clip;
    return count;
  }
  SceneWorld scenes;
};

TEST_F(PlaySoundsWithSavingsTest, SavingsAreSilentAtStartAndARewardJingles) {
  scenes.Step(120);
  EXPECT_EQ(Heard("Coins"), 0);
  EXPECT_EQ(Heard("Diamonds"), 0);
  scenes.world.prefs().SetInt("Cash", 1300);  // a reward paid
  scenes.Step(2);
  EXPECT_EQ(Heard("Coins"), 1);
}

}  // namespace
