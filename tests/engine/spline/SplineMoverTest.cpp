// Spline path: the curve through its points, and the mover that drives along it, pauses and
// resumes where it stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Functions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/spline/CatmullRomPath.h"
#include "engine/spline/SplineMover.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::CatmullRomPath;
using engine::SplineMover;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Unevenly spaced corners of a street block, a short hop next to a long straight.
const std::vector<Vector3> kBlock = {{0, 0, 0}, {20, 0, 0}, {21, 0, 3}, {21, 0, 30}, {0, 0, 30}};

TEST(CatmullRomPathTest, PassesThroughEveryPoint) {
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    CatmullRomPath path;
    path.Build(kBlock, closed);
    for (int i = 0; i < static_cast<int>(kBlock.size()); ++i) {
      ExpectNear(path.PointAt(path.DistanceAtPoint(i)), kBlock[i]);
    }
    // Distances grow from point to point, and a closed path is longer by its closing leg.
    for (int i = 1; i < static_cast<int>(kBlock.size()); ++i) {
      EXPECT_GT(path.DistanceAtPoint(i), path.DistanceAtPoint(i - 1));
    }
  }
  CatmullRomPath open, closed;
  open.Build(kBlock, false);
  closed.Build(kBlock, true);
  EXPECT_GT(closed.length(), open.length() + 29.0f);
}

TEST(CatmullRomPathTest, StraightPointsGiveAStraightLineOfTheirLength) {
  CatmullRomPath path;
  path.Build({{0, 1, 0}, {3, 1, 4}, {6, 1, 8}, {9, 1, 12}}, false);
  EXPECT_NEAR(path.length(), 15.0f, 1e-3f);
  for (const float d : {0.0f, 2.5f, 7.0f, 14.9f}) {
    ExpectNear(path.PointAt(d), Vector3(0, 1, 0) + d * Vector3(0.6f, 0, 0.8f));
    ExpectNear(path.DirectionAt(d), {0.6f, 0, 0.8f});
  }
  // Beyond the ends an open path stays on its end points.
  ExpectNear(path.PointAt(-3.0f), {0, 1, 0});
  ExpectNear(path.PointAt(99.0f), {9, 1, 12});
}

TEST(CatmullRomPathTest, ClosedPathWrapsDistance) {
  CatmullRomPath path;
  path.Build(kBlock, true);
  for (const float d : {0.0f, 5.0f, 33.3f}) {
    ExpectNear(path.PointAt(d + path.length()), path.PointAt(d));
    ExpectNear(path.PointAt(d - path.length()), path.PointAt(d));
  }
}

TEST(CatmullRomPathTest, DegeneratePointListsStayPut) {
  CatmullRomPath none, one, repeated;
  none.Build({}, true);
  one.Build({{4, 5, 6}}, false);
  repeated.Build({{1, 0, 1}, {1, 0, 1}, {1, 0, 1}}, false);
  EXPECT_EQ(none.length(), 0.0f);
  ExpectNear(one.PointAt(3.0f), {4, 5, 6});
  EXPECT_NEAR(repeated.length(), 0.0f, 1e-4f);
  ExpectNear(repeated.PointAt(1.0f), {1, 0, 1});
  EXPECT_FALSE(std::isnan(repeated.DirectionAt(0.5f).x));
}

class SplineMoverTest : public WorldFixture {
 protected:
  SplineMover& MakeCar(bool loop, float speed = 6.0f) {
    engine::GameObject& car = world->CreateGameObject("Car");
    SplineMover& mover = car.AddComponent<SplineMover>();
    mover.points = kBlock;
    mover.loop = loop;
    mover.speed = speed;
    return mover;
  }
};

TEST_F(SplineMoverTest, DrivesAtItsSpeedFacingAlongThePath) {
  SplineMover& car = MakeCar(true);
  Step();  // Start places the car on the first point, the first Update drives on
  engine::Transform& t = car.transform();
  for (int frame = 0; frame < 240; ++frame) {
    const Vector3 before = t.position();
    const float travelled = car.distance();
    Step();
    const Vector3 moved = t.position() - before;
    // The chord of one frame's arc: a hair shorter than speed x frame time on the bends.
    EXPECT_NEAR(glm::length(moved), 6.0f * kFrame, 2e-3f) << "frame " << frame;
    ExpectNear(t.forward(), glm::normalize(moved), 0.05f);
    if (car.distance() > travelled) {  // not the frame it comes round to the start again
      EXPECT_NEAR(car.distance() - travelled, 6.0f * kFrame, 1e-4f);
    }
  }
}

TEST_F(SplineMoverTest, OnceStopsOnTheLastPointAndLoopComesRound) {
  SplineMover& once = MakeCar(false, 20.0f);
  SplineMover& looping = MakeCar(true, 20.0f);
  Step();
  StepSeconds(once.length() / 20.0f + 1.0);
  EXPECT_TRUE(once.isFinished());
  ExpectNear(once.transform().position(), kBlock.back());
  const Vector3 parked = once.transform().position();
  Step(30);
  EXPECT_EQ(once.transform().position(), parked);

  // The looping car passed its start again and is short of it by the distance it has left.
  EXPECT_FALSE(looping.isFinished());
  EXPECT_LT(looping.distance(), looping.length());
}

// Pause with 0 holds until Resume (the ambient car while the player stands in front of it);
// a positive pause is a duration of game time after which the car drives on by itself.
TEST_F(SplineMoverTest, PauseHoldsPositionAndResumeDrivesOnFromThere) {
  struct Case {
    const char* name;
    float pauseSeconds;
    double heldSeconds;  // stepped while it must stand still
    bool callResume;     // Resume() after that; otherwise the pause runs out by itself
  };
  const Case cases[] = {
      {"held until resume", 0.0f, 5.0, true},
      {"negative is held too", -1.0f, 3.0, true},
      {"timed pause cut short by resume", 4.0f, 1.0, true},
      {"timed pause runs out", 1.0f, 1.0 - 2 * kFrame, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SplineMover& car = MakeCar(true);
    Step(20);
    car.Pause(c.pauseSeconds);
    EXPECT_TRUE(car.isPaused());
    const Vector3 held = car.transform().position();
    const engine::Quaternion heading = car.transform().rotation();
    const float heldDistance = car.distance();

    StepSeconds(c.heldSeconds);
    EXPECT_EQ(car.transform().position(), held);
    EXPECT_EQ(car.transform().rotation(), heading);
    EXPECT_TRUE(car.isPaused());

    if (c.callResume) {
      car.Resume();
      EXPECT_FALSE(car.isPaused());
      Step();
      // It drives on from the held spot: one frame's travel, no jump.
      EXPECT_NEAR(car.distance() - heldDistance, 6.0f * kFrame, 1e-4f);
      EXPECT_NEAR(glm::length(car.transform().position() - held), 6.0f * kFrame, 2e-3f);
    } else {
      Step(30);
      EXPECT_FALSE(car.isPaused());
      // It drove for exactly the time after the pause ran out.
      const double driven = (std::ceil(c.heldSeconds / kFrame - 1e-9) + 30) * kFrame - 1.0;
      EXPECT_NEAR(car.distance() - heldDistance, 6.0 * driven, 1e-3);
    }
    engine::Destroy(car.gameObject());
    Step();
  }
}

TEST_F(SplineMoverTest, StandsStillAndTimedPauseWaitsWhileGameTimeIsStopped) {
  SplineMover& driving = MakeCar(true);
  SplineMover& waiting = MakeCar(true);
  Step(10);
  waiting.Pause(0.5f);
  const Vector3 drivingAt = driving.transform().position();
  engine::Time::timeScale = 0.0;
  Step(120);
  EXPECT_EQ(driving.transform().position(), drivingAt);
  EXPECT_TRUE(waiting.isPaused());
  engine::Time::timeScale = 1.0;
  StepSeconds(0.5);
  EXPECT_FALSE(waiting.isPaused());
}

TEST_F(SplineMoverTest, NewPointsTakeEffectOnTheNextFrame) {
  SplineMover& car = MakeCar(false, 1.0f);
  Step(5);
  car.points = {{100, 0, 0}, {110, 0, 0}};
  Step();
  EXPECT_NEAR(car.transform().position().y, 0.0f, 1e-4f);
  EXPECT_GE(car.transform().position().x, 100.0f);
  EXPECT_LE(car.transform().position().x, 101.0f);
}

}  // namespace
}  // namespace enginetest
