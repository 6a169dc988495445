// The drone's parcel: carried under the drone on the way in, let go over the drop point, it
// falls onto the delivered box that is shown (or the ground), is gone as it lands, holds still
// while the game is paused, and hangs under the drone again when the cut scene plays again.
#include <gtest/gtest.h>

#include "engine/core/Functions.h"
#include "engine/core/Time.h"
#include "scenes/gameplay/DroneParcel.h"
#include "support/core/WorldFixture.h"

namespace shelter {
namespace {

constexpr Vector3 kDrop{0.0f, 2.0f, 22.0f};  // where the drone hovers

class DroneParcelTest : public enginetest::WorldFixture {
 protected:
  DroneParcelTest() {
    cutscene = &CreateGameObject("DroneCutScene");
    drone = &CreateGameObject("Drone", &cutscene->transform());
    director = &cutscene->AddComponent<PlayableDirector>();
    TransformTrack& track = director->timeline.AddTransformTrack(drone->transform());
    track.AddKey(0.0, kDrop + Vector3(30.0f, 20.0f, 30.0f), Vector3(0.0f));
    track.AddKey(3.0, kDrop, Vector3(0.0f));
    track.AddKey(4.0, kDrop, Vector3(0.0f));
    track.AddKey(7.0, kDrop + Vector3(-30.0f, 25.0f, -10.0f), Vector3(0.0f));
    GameObject& parcel = CreateGameObject("Parcel", &cutscene->transform());
    shown = &CreateGameObject("Box", &parcel.transform());
    falls = &parcel.AddComponent<DroneParcel>();
    falls->director = *director;
    falls->drone = drone->transform();
    falls->shown = *shown;
    falls->groundY = 0.1f;
    medical = &CreateGameObject("MedicalBox");
    medical->transform().SetPosition(Vector3(0.0f, 0.25f, 22.0f));
    food = &CreateGameObject("FoodBox");
    food->transform().SetPosition(Vector3(3.0f, 0.2f, 22.0f));
    falls->boxes = {*medical, *food};
  }

  Vector3 Parcel() const { return falls->transform().position(); }

  GameObject* cutscene = nullptr;
  GameObject* drone = nullptr;
  GameObject* shown = nullptr;
  GameObject* medical = nullptr;
  GameObject* food = nullptr;
  PlayableDirector* director = nullptr;
  DroneParcel* falls = nullptr;
};

TEST_F(DroneParcelTest, HangsUnderTheDroneThenFallsOntoTheShownBoxAndIsGoneAsItLands) {
  struct Case {
    const char* name;
    bool medicalShown;
    bool foodShown;
    Vector3 landing;
  };
  const Case cases[] = {
      {"the medical box", true, false, Vector3(0.0f, 0.25f, 22.0f)},
      {"the food box", false, true, Vector3(3.0f, 0.2f, 22.0f)},
      {"no box: the ground under the drone", false, false, Vector3(0.0f, 0.1f, 22.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cutscene->SetActive(false);
    medical->SetActive(c.medicalShown);
    food->SetActive(c.foodShown);
    cutscene->SetActive(true);  // plays from the start
    StepSeconds(1.5);
    // On the way in: under the drone, shown, wherever the drone is.
    EXPECT_TRUE(shown->activeSelf());
    const Vector3 under = drone->transform().position() + falls->hang;
    EXPECT_NEAR(glm::length(Parcel() - under), 0.0f, 0.01f);
    EXPECT_GT(Parcel().y, 10.0f);
    // Let go after the drone stopped over the drop point: lower, not yet down.
    StepSeconds(1.9);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_LT(Parcel().y, kDrop.y + falls->hang.y);
    EXPECT_GT(Parcel().y, c.landing.y + 0.05f);
    // Down: on the box's spot, gone, while the drone flies off without it.
    StepSeconds(0.6);
    EXPECT_NEAR(glm::length(Parcel() - c.landing), 0.0f, 0.01f);
    EXPECT_FALSE(shown->activeSelf());
    StepSeconds(1.0);
    EXPECT_NEAR(glm::length(Parcel() - c.landing), 0.0f, 0.01f);
    EXPECT_GT(glm::length(drone->transform().position() - kDrop), 1.0f);
  }
}

TEST_F(DroneParcelTest, APausedGameHoldsItMidFall) {
  medical->SetActive(true);
  food->SetActive(false);
  cutscene->SetActive(true);
  StepSeconds(3.45);
  const Vector3 midFall = Parcel();
  ASSERT_LT(midFall.y, kDrop.y + falls->hang.y);
  Time::timeScale = 0.0f;
  StepSeconds(1.0);
  Time::timeScale = 1.0f;
  EXPECT_NEAR(glm::length(Parcel() - midFall), 0.0f, 1e-4f);
  EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
}  // namespace shelter
