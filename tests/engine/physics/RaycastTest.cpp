// Ray tests: the nearest hit, layer masks, disabled colliders, triggers, and camera rays.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/physics/SphereCollider.h"

namespace enginetest {
namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class RaycastTest : public PhysicsFixture {
 protected:
  // Three walls across +z at 2, 4 and 6 m, on layers 0, 8 and 9.
  void SetUp() override {
    near_ = &StaticBox("Near", {0, 0, 2}, {4, 4, 0.2f});
    middle_ = &StaticBox("Middle", {0, 0, 4}, {4, 4, 0.2f});
    far_ = &StaticBox("Far", {0, 0, 6}, {4, 4, 0.2f});
    middle_->gameObject().layer = 8;
    far_->gameObject().layer = 9;
  }
  engine::BoxCollider* near_ = nullptr;
  engine::BoxCollider* middle_ = nullptr;
  engine::BoxCollider* far_ = nullptr;
};

TEST_F(RaycastTest, FindsTheNearestHitOnTheMaskedLayers) {
  struct Case {
    int mask;
    float maxDistance;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  const Case cases[] = {
      {engine::LayerMask::kAll, 100.0f, "Near", 1.9f},
      {(1 << 8) | (1 << 9), 100.0f, "Middle", 3.9f},
      {1 << 9, 100.0f, "Far", 5.9f},
      {1 << 3, 100.0f, nullptr, 0.0f},
      {engine::LayerMask::kAll, 1.5f, nullptr, 0.0f},  // too short
      {1 << 9, 5.0f, nullptr, 0.0f},                   // the far wall is beyond reach
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " reach " << c.maxDistance);
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.gameObject()->name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  }
}

TEST_F(RaycastTest, DisabledAndInactiveCollidersAreNotHitUntilBack) {
  RaycastHit hit;
  near_->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, middle_);
  middle_->gameObject().SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, far_);
  near_->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, near_);
}

TEST_F(RaycastTest, TriggersAreHitUnlessIgnored) {
  near_->isTrigger = true;
  StepSeconds(0.05);  // the flag is taken at the next physics step
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, near_);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, engine::LayerMask::kAll,
                               engine::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, middle_);
}

TEST_F(RaycastTest, MovedAndResizedCollidersAreHitWhereTheyAreAfterTheStep) {
  near_->transform().localPosition = {0, 10, 2};  // lifted out of the way
  middle_->size = {4, 4, 2};                      // now its face is at z = 3
  StepSeconds(0.05);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, middle_);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
}

TEST_F(RaycastTest, EachShapeOfABodyIsHitAsItsOwnColliderWithItsLayer) {
  engine::Rigidbody& body = BodyBox("Cart", {0, 0, -3}, {1, 1, 1}, true);
  engine::GameObject& handle = world->CreateGameObject("Handle", &body.transform());
  handle.transform().localPosition = {0, 0, -1};
  handle.layer = 9;
  auto& sphere = handle.AddComponent<engine::SphereCollider>();
  sphere.radius = 0.25f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, &sphere);
  EXPECT_NEAR(hit.distance, 5.75f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit, 100.0f, 1 << 0));
  EXPECT_EQ(hit.gameObject(), &body.gameObject());
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
}

TEST_F(RaycastTest, CameraRaysGoThroughTheViewCentreAndScreenPoints) {
  engine::GameObject& camera = world->CreateGameObject("Camera");
  camera.transform().SetEulerAngles({0, 90, 0});  // looking along +x
  const float fov = 60.0f;
  const engine::Ray centre =
      engine::Ray::ViewportPointToRay(camera.transform(), fov, 16.0f / 9.0f, {0.5f, 0.5f});
  EXPECT_NEAR(centre.direction.x, 1.0f, 1e-5f);

  // The top edge of the view is half the field of view above the centre line.
  const engine::Ray top =
      engine::Ray::ScreenPointToRay(camera.transform(), fov, {1920, 1080}, {960, 1080});
  EXPECT_NEAR(glm::degrees(std::asin(top.direction.y)), 30.0f, 1e-3f);
  EXPECT_NEAR(top.direction.z, 0.0f, 1e-5f);
  // Right of the screen is the camera's right (-z when facing +x with y up).
  const engine::Ray right =
      engine::Ray::ScreenPointToRay(camera.transform(), fov, {1920, 1080}, {1920, 540});
  EXPECT_LT(right.direction.z, -0.5f);

  StaticBox("Target", {5, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(centre, hit, 10.0f));
  EXPECT_EQ(hit.gameObject()->name, "Target");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, RayFromInsideTheMoverPassesOutOfIt) {
  // The player's view ray starts inside the player's own capsule.
  engine::CharacterMover& player = Mover("Player", {0, 0, -1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1.5f, -1}, {0, 0, 1}, hit));
  EXPECT_NE(hit.collider, &player);
  EXPECT_EQ(hit.collider, near_);
}

}  // namespace
}  // namespace enginetest
