// The car controller and the driving camera: drives forward, turns, reverses, stops when its
// body turns kinematic or it is disabled; the camera settles behind the car.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/DrivingCamera.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::Vector3;

// One car on a flat road, built afresh for each test. The tests write the controller's inputs
// (throttle, brake, steering), let simulated time pass, and read the outcome from the rigid body
// and forwardSpeed().
class CarControllerTest : public WorldFixture {
 protected:
  void SetUp() override {
    // The road box is 1 high and centred at y = -0.5, so its top lies at y = 0. The car's box is
    // 1.2 high and centred at 0.6, so its underside starts level with the road and the car has no
    // drop to recover from.
    engine::GameObject& road = world->CreateGameObject("Road");
    road.transform().localPosition = {0, -0.5f, 0};
    road.AddComponent<engine::BoxCollider>().size = {400, 1, 400};
    engine::GameObject& car = world->CreateGameObject("Ambulance");
    car.transform().localPosition = {0, 0.6f, 0};
    body = &car.AddComponent<engine::Rigidbody>();
    body->mass = 1200.0f;
    car.AddComponent<engine::BoxCollider>().size = {2, 1.2f, 4.5f};
    controller = &car.AddComponent<engine::CarController>();
    StepSeconds(0.5);  // settle on the road
  }
  // Yaw in degrees from the forward vector: 0 along +z, 90 along +x. atan2 jumps between 180 and
  // -180, so subtracting two headings works only for turns that stay clear of that seam.
  float Heading() const {
    const Vector3 f = body->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }

  engine::Rigidbody* body = nullptr;
  engine::CarController* controller = nullptr;
};

TEST_F(CarControllerTest, DrivesForwardBrakesAndReverses) {
  ASSERT_TRUE(controller->isGrounded());
  controller->throttle = 1.0f;
  StepSeconds(2.0);
  // From rest, two seconds at full throttle give 2 * acceleration, which holds only while the top
  // speed lies above that.
  EXPECT_NEAR(controller->forwardSpeed(), 2.0f * controller->acceleration, 1.0f);
  EXPECT_GT(body->transform().position().z, 8.0f);
  EXPECT_NEAR(body->transform().position().x, 0.0f, 0.05f) << "straight ahead";
  EXPECT_NEAR(Heading(), 0.0f, 0.5f);

  controller->throttle = 0.0f;
  controller->brake = 1.0f;
  StepSeconds(1.5);
  EXPECT_NEAR(controller->forwardSpeed(), 0.0f, 0.1f);

  controller->brake = 0.0f;
  controller->throttle = -1.0f;
  StepSeconds(3.0);
  EXPECT_NEAR(controller->forwardSpeed(), -controller->maxReverseSpeed, 0.2f);
}

TEST_F(CarControllerTest, TurnsLikeACarAtWalkingPace) {
  controller->throttle = 0.25f;  // towards 3.5 m/s
  StepSeconds(2.0);
  const float speed = controller->forwardSpeed();
  ASSERT_GT(speed, 1.0f);
  ASSERT_LT(speed, 4.0f);
  controller->steering = 1.0f;
  const float before = Heading();
  StepSeconds(1.0);
  // The wheel is held for one second, so the degrees turned compare directly with a yaw rate in
  // degrees per second. The expected rate uses the speed at the end of the turn; the 25% margin
  // leaves room for speed that changed on the way.
  const float turned = Heading() - before;
  // The yaw rate of a car of this wheel base at full lock.
  const float expected =
      glm::degrees(controller->forwardSpeed() * std::tan(glm::radians(controller->maxSteerAngle)) /
                   controller->wheelBase);
  EXPECT_GT(turned, 0.0f) << "steering right turns clockwise seen from above";
  EXPECT_NEAR(turned, expected, expected * 0.25f);
  EXPECT_NEAR(body->transform().up().y, 1.0f, 0.01f) << "stays upright";

  controller->steering = -1.0f;
  const float back = Heading();
  StepSeconds(0.5);
  EXPECT_LT(Heading(), back);
}

TEST_F(CarControllerTest, KinematicBodyOrDisabledControllerStopsIt) {
  struct Case {
    const char* name;
    bool kinematic;  // else the controller is disabled
  };
  for (const Case c : {Case{"kinematic", true}, Case{"disabled", false}}) {
    SCOPED_TRACE(c.name);
    // Both cases use the same car, so each round first restores an enabled controller and a
    // dynamic body.
    controller->SetEnabled(true);
    body->isKinematic = false;
    controller->throttle = 1.0f;
    StepSeconds(1.5);
    ASSERT_GT(body->velocity().z, 3.0f);
    if (c.kinematic) {
      body->isKinematic = true;
      // Gives physics a moment to take up the flag; from then on the position must not change at
      // all, hence the exact comparison.
      StepSeconds(0.05);
      const Vector3 stopped = body->transform().position();
      StepSeconds(1.0);
      EXPECT_EQ(body->transform().position(), stopped) << "stopped dead";
      EXPECT_EQ(body->velocity(), engine::Vec3::zero);
      // Back to physics with the controller still enabled, it drives off from rest.
      body->isKinematic = false;
      // The car did more than 3 before it was stopped, so less than 1 here shows the old speed
      // does not come back.
      StepSeconds(0.05);
      EXPECT_LT(body->velocity().z, 1.0f);
    } else {
      controller->SetEnabled(false);
      // Throttle is still 1 during the roll-out and the parked second that follows.
      StepSeconds(6.0);
      EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.1f) << "rolls to a stop on friction";
      const Vector3 parked = body->transform().position();
      StepSeconds(1.0);
      EXPECT_NEAR(glm::distance(body->transform().position(), parked), 0.0f, 0.01f)
          << "throttle does nothing while disabled";
    }
  }
}

TEST_F(CarControllerTest, DrivingCameraSettlesBehindTheCarAndLooksAtIt) {
  engine::GameObject& object = world->CreateGameObject("AmbulanceCamera");
  // Kept inactive until the target is set, because the snap happens on activation and needs the
  // car.
  object.SetActive(false);
  auto& camera = object.AddComponent<engine::DrivingCamera>();
  camera.target = body->transform();
  object.SetActive(true);  // snaps behind the car when shown
  const Vector3 car = body->transform().position();
  EXPECT_NEAR(object.transform().position().z, car.z - camera.distance, 1e-3f);
  EXPECT_NEAR(object.transform().position().y, car.y + camera.height, 1e-3f);

  // Driving a curve changes the car's heading as well as its position, so the camera has to swing
  // round to end up behind it.
  controller->throttle = 0.4f;
  controller->steering = 0.6f;
  StepSeconds(2.0);
  // Lagging, but never far: smooth, not rigid.
  const Vector3 lagging = object.transform().position();
  controller->throttle = 0.0f;
  controller->brake = 1.0f;
  controller->steering = 0.0f;
  StepSeconds(4.0);
  const engine::Transform& t = body->transform();
  // The height is overwritten so that a slight pitch of the car does not shift the expected point.
  Vector3 behind = t.position() - t.forward() * camera.distance;
  behind.y = t.position().y + camera.height;
  EXPECT_NEAR(glm::distance(object.transform().position(), behind), 0.0f, 0.1f);
  EXPECT_GT(glm::distance(lagging, behind), 0.5f) << "it moved to follow";
  const Vector3 look = glm::normalize(t.position() + Vector3(0, camera.lookHeight, 0) -
                                      object.transform().position());
  // A dot product of 0.999 allows about 2.6 degrees between the view direction and the look point.
  EXPECT_GT(glm::dot(object.transform().forward(), look), 0.999f);
}

}  // namespace
}  // namespace enginetest
