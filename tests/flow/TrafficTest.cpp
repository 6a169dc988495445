// The ambient traffic: a car on its path stops and sounds its horn while the player stands in
// its front zone, drives on when the player leaves, and turns its tyres only while it drives.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineMover.h"
#include "flow/traffic/avoidtrafic.h"
#include "flow/traffic/playhorn.h"
#include "flow/traffic/rotatetyre.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

// Drives a car along a straight path at 1 unit per second and checks how a visitor in its trigger
// box affects the movement, the horn and the tyre. The constructor ties mover, trigger box and
// tyre to one car object, then steps a frame so that tests begin with a running scene. Tests move
// a walker onto the car, let time pass and read the car's flag, the mover and the recorded audio
// plays.
class TrafficTest : public FlowFixture {
 protected:
  TrafficTest() {
    GameObject& hornObject = Make("horn");
    horn = &hornObject.AddComponent<playhorn>();
    horn->audio = hornObject.AddComponent<AudioSource>();
    horn->impact = AudioClip::Create("honk", 22050, 1, std::vector<float>(2205, 0.2f));

    GameObject& carObject = Make("Car");
    mover = &carObject.AddComponent<SplineMover>();
    mover->points = {{0, 0, 0}, {0, 0, 100}};
    mover->speed = 1.0f;
    mover->loop = false;
    BoxCollider& front = carObject.AddComponent<BoxCollider>();
    front.isTrigger = true;
    front.size = {3, 2, 3};
    car = &carObject.AddComponent<avoidtrafic>();
    car->car = carObject;

    tyre = &Make("Tyre").AddComponent<rotatetyre>();
    tyre->mycar = carObject;
    Step();
  }

  // A kinematic body with a box, tagged as given, standing far from the car.
  GameObject& Walker(const std::string& tag) {
    GameObject& walker = Make(tag + " walker");
    walker.tag = tag;
    // Being 20 units to the side keeps the walker outside the 3-unit-wide zone along the car's
    // whole path, which runs down z.
    walker.transform().localPosition = {20, 0, 0};
    walker.AddComponent<Rigidbody>().isKinematic = true;
    walker.AddComponent<BoxCollider>();
    return walker;
  }

  // The inverse of the old rotation times the new one leaves just this frame's turn, in degrees.
  // The call advances the whole scene, so the car may move too.
  float TyreTurnOverOneFrame() {
    const Quaternion before = tyre->transform().localRotation;
    Step();
    return glm::degrees(glm::angle(glm::inverse(before) * tyre->transform().localRotation));
  }

  playhorn* horn = nullptr;
  SplineMover* mover = nullptr;
  avoidtrafic* car = nullptr;
  rotatetyre* tyre = nullptr;
};

TEST_F(TrafficTest, StopsAndHonksForThePlayerAndDrivesOnWhenThePlayerLeaves) {
  GameObject& player = Walker("Player");
  StepSeconds(0.5);
  EXPECT_TRUE(car->walk);
  EXPECT_NEAR(TyreTurnOverOneFrame(), 10.0f, 1e-2f);

  player.transform().localPosition = car->transform().position();
  StepSeconds(0.1);
  EXPECT_FALSE(car->walk);
  EXPECT_TRUE(mover->isPaused());
  ASSERT_EQ(audio->plays().size(), 1u);
  EXPECT_EQ(audio->plays()[0].clip, "honk");
  EXPECT_TRUE(audio->plays()[0].oneShot);
  EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.7f);
  const float stoppedAt = mover->distance();
  // At 1 unit per second an unpaused car would cover 3 units here, so an exactly equal distance
  // shows that it stood still.
  StepSeconds(3.0);
  EXPECT_EQ(mover->distance(), stoppedAt) << "held until the player leaves";
  EXPECT_NEAR(TyreTurnOverOneFrame(), 0.0f, 1e-3f);

  player.transform().localPosition = {20, 0, 0};
  StepSeconds(0.1);
  EXPECT_TRUE(car->walk);
  EXPECT_FALSE(mover->isPaused());
  StepSeconds(1.0);
  // A second of driving covers about 1 unit; asking for 0.5 tolerates a restart that comes some
  // frames late.
  EXPECT_GT(mover->distance(), stoppedAt + 0.5f);
  EXPECT_NEAR(TyreTurnOverOneFrame(), 10.0f, 1e-2f);
  EXPECT_EQ(audio->plays().size(), 1u) << "one honk per visit";
}

TEST_F(TrafficTest, OtherVisitorsChangeNothing) {
  GameObject& dog = Walker("Untagged");
  StepSeconds(0.2);
  dog.transform().localPosition = car->transform().position();
  // The car moves about 1 unit in this second, less than half the zone's depth of 3, so the dog is
  // still inside at the checks.
  StepSeconds(1.0);
  EXPECT_TRUE(car->walk);
  EXPECT_FALSE(mover->isPaused());
  EXPECT_TRUE(audio->plays().empty());
}

}  // namespace
}  // namespace shelter::test
