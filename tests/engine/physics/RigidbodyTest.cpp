// Rigid bodies: falling and landing, the kinematic switch, both-way transform sync, gravity,
// velocity, continuous collision and ignored pairs.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace enginetest {
namespace {

using engine::Vector3;

// Builds small scenes of boxes and spheres, lets simulated time pass and compares the resulting
// transforms, velocities and ray hits with worked-out values. A changed flag or localPosition is
// followed by stepped time before its effect is checked, because the step carries it over to the
// physics body. A resting height is the distance from the body's origin down to the lowest point
// of its shapes, for example 0.5 for a unit box on the floor at y = 0.
class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, FallsOntoAStaticFloorAndRestsOnIt) {
  Floor();
  engine::Rigidbody& box = BodyBox("Crate", {0, 3, 0}, {1, 1, 1});
  // Short enough to catch the box in mid-air: it must have dropped more than 0.3 m but not yet
  // landed.
  StepSeconds(0.3);
  EXPECT_LT(box.transform().position().y, 2.7f) << "gravity pulls it down";
  EXPECT_LT(box.velocity().y, -1.0f);
  StepSeconds(3.0);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(box.velocity()), 0.0f, 0.05f);
}

// At 2 m/s for one second the ball should be at x = 2. After Stop it must not drift, which with
// gravity off shows that the velocity itself was cleared.
TEST_F(RigidbodyTest, WithoutGravityItKeepsItsVelocity) {
  engine::Rigidbody& ball = BodyBox("Ball", {0, 0, 0}, {1, 1, 1});
  ball.useGravity = false;
  ball.SetVelocity({2, 0, 0});
  StepSeconds(1.0);
  EXPECT_NEAR(ball.transform().position().x, 2.0f, 0.1f);
  EXPECT_NEAR(ball.transform().position().y, 0.0f, 1e-4f);
  ball.Stop();
  const Vector3 stopped = ball.transform().position();
  StepSeconds(0.5);
  EXPECT_NEAR(glm::distance(ball.transform().position(), stopped), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicSwitchStopsTheBodyAndHandsItToTheTransform) {
  Floor();
  engine::Rigidbody& dog = BodyBox("Dog", {0, 0.5f, 0}, {1, 1, 1});
  dog.useGravity = false;
  dog.SetVelocity({3, 0, 0});
  StepSeconds(0.2);
  dog.isKinematic = true;
  // The switch takes effect in a physics step, after which the old 3 m/s must be exactly zero, not
  // just damped.
  StepSeconds(0.05);
  EXPECT_EQ(dog.velocity(), engine::Vec3::zero);
  const Vector3 held = dog.transform().position();
  StepSeconds(0.5);
  EXPECT_EQ(dog.transform().position(), held) << "a kinematic body does not move by itself";

  // Moved by game code, the kinematic body is where its transform says.
  dog.transform().localPosition = {-5, 0.5f, 0};
  StepSeconds(0.05);
  engine::RaycastHit hit;
  // A ray straight down at the new place asks the physics side where the body is, since reading
  // the transform back would only return what was just written.
  ASSERT_TRUE(engine::Physics::Raycast({-5, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), &dog.gameObject());

  // Back to physics: it falls again, from rest.
  dog.isKinematic = false;
  dog.useGravity = true;
  dog.transform().localPosition = {-5, 3, 0};
  StepSeconds(0.1);
  EXPECT_LT(dog.transform().position().y, 3.0f);
  // Neither the earlier 3 m/s nor the jump to x = -5 may come back as sideways speed.
  EXPECT_NEAR(dog.velocity().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingKinematicBodyPushesDynamicOnes) {
  Floor();
  engine::Rigidbody& door = BodyBox("Door", {-2, 1, 0}, {0.2f, 2, 2}, true);
  engine::Rigidbody& crate = BodyBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
  StepSeconds(0.5);
  // The door advances 3 m in small steps, from x = -2 to 1, while the crate's near side starts at
  // -0.5, so the door must carry the crate along.
  for (int i = 0; i < 60; ++i) {
    door.transform().localPosition.x += 0.05f;
    Step();
  }
  EXPECT_GT(crate.transform().position().x, 0.5f);
}

TEST_F(RigidbodyTest, IgnoredPairPassesThroughAndCanBeRestored) {
  engine::BoxCollider& floor = Floor();
  engine::Rigidbody& van = BodyBox("Van", {0, 2, 0}, {1, 1, 1});
  engine::Physics::IgnoreCollision(floor, *van.GetComponent<engine::BoxCollider>());
  // The pair is queried in the opposite order to the call above, so the ignore has to be
  // symmetric.
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*van.GetComponent<engine::BoxCollider>(), floor));
  StepSeconds(1.0);
  EXPECT_LT(van.transform().position().y, -0.5f) << "fell through the ignored floor";

  // Dropped at x = 3, clear of the van, to show that the floor is ignored for one pair and not for
  // every body.
  engine::Rigidbody& crate = BodyBox("Crate", {3, 2, 0}, {1, 1, 1});
  StepSeconds(2.0);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f) << "other bodies still land";

  engine::Physics::IgnoreCollision(floor, *van.GetComponent<engine::BoxCollider>(), false);
  van.transform().localPosition = {0, 2, 0};
  // Clears the speed gathered during the long fall, so the van drops from rest at y = 2.
  van.Stop();
  StepSeconds(2.0);
  EXPECT_NEAR(van.transform().position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
  struct Case {
    engine::CollisionDetectionMode mode;
    bool stopped;
  };
  for (const Case c : {Case{engine::CollisionDetectionMode::Continuous, true},
                       Case{engine::CollisionDetectionMode::Discrete, false}}) {
    SCOPED_TRACE(c.stopped ? "continuous" : "discrete");
    world = std::make_unique<engine::World>();
    StaticBox("Wall", {0, 0, 5}, {4, 4, 0.1f});
    engine::GameObject& object = world->CreateGameObject("Pellet");
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.collisionDetectionMode = c.mode;
    object.AddComponent<engine::SphereCollider>().radius = 0.1f;
    // The wall fills z from 4.95 to 5.05. Tested only at its step positions, a pellet of radius
    // 0.1 goes from 4 to 8 and never touches it; continuous detection has to catch the crossing in
    // between.
    body.SetVelocity({0, 0, 200});  // 4 m per step: well past the wall in one
    StepSeconds(0.2);
    EXPECT_EQ(object.transform().position().z < 5.0f, c.stopped);
  }
}

TEST_F(RigidbodyTest, ColliderAddedAfterTheBodyAndOnChildrenMovesWithIt) {
  Floor();
  engine::GameObject& cart = world->CreateGameObject("Cart");
  cart.transform().localPosition = {0, 3, 0};
  auto& body = cart.AddComponent<engine::Rigidbody>();
  engine::GameObject& wheel = world->CreateGameObject("Wheel", &cart.transform());
  wheel.transform().localPosition = {0, -0.5f, 0};
  wheel.AddComponent<engine::SphereCollider>().radius = 0.5f;
  // The wheel has no Rigidbody of its own, so its collider belongs to the one on its parent.
  EXPECT_EQ(wheel.GetComponent<engine::SphereCollider>()->attachedRigidbody(), &body);
  StepSeconds(3.0);
  // The sphere's centre is 0.5 below the cart's origin and its radius is 0.5, so the cart rests at
  // y = 1.
  EXPECT_NEAR(cart.transform().position().y, 1.0f, 0.05f) << "resting on its child's sphere";

  body.SetEnabled(false);  // the sphere is now a static collider where it stands
  StepSeconds(0.05);
  EXPECT_EQ(wheel.GetComponent<engine::SphereCollider>()->attachedRigidbody(), nullptr);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), &wheel);
}

}  // namespace
}  // namespace enginetest
