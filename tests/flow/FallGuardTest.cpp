// The fall guard: a vehicle or the player that ends below the ground is put back on the nearest
// ground, inside its edge, upright and still; nothing above the ground is touched.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "flow/FallGuard.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

class FallGuardTest : public FlowFixture {};

TEST_F(FallGuardTest, WhatFellBelowTheGroundIsPutBackOnTheNearestGround) {
  FallGuard& guard = Make("Guard").AddComponent<FallGuard>();
  guard.groundY = -8.0f;
  guard.grounds = {{{-30.0f, -30.0f}, {30.0f, 30.0f}}, {{-60.0f, 30.0f}, {60.0f, 60.0f}}};
  GameObject& car = Make("Car");
  car.AddComponent<BoxCollider>();
  car.AddComponent<Rigidbody>();
  guard.vehicles = {Ref<Transform>(car.transform())};
  GameObject& player = Make("Player");
  player.tag = "Player";

  const struct {
    Vector3 car;
    Vector3 player;
    Vector3 carAfter;
    Vector3 playerAfter;
  } cases[] = {
      // Off the road's far end and beside the compound: the nearest inset point of either.
      {{80.0f, -40.0f, 45.0f},
       {-50.0f, -20.0f, 0.0f},
       {57.0f, -7.0f, 45.0f},
       {-27.0f, -7.95f, 0.0f}},
      // Still on the ground (or only a step below): left alone.
      {{10.0f, -7.5f, 10.0f}, {0.0f, -9.0f, 5.0f}, {10.0f, -7.5f, 10.0f}, {0.0f, -9.0f, 5.0f}},
  };
  for (const auto& c : cases) {
    car.transform().SetPosition(c.car);
    car.transform().SetRotation(EulerToQuaternion(Vector3(0.0f, 30.0f, 90.0f)));
    player.transform().SetPosition(c.player);
    Step();
    EXPECT_NEAR(glm::length(car.transform().position() - c.carAfter), 0.0f, 0.1f);
    EXPECT_NEAR(glm::length(player.transform().position() - c.playerAfter), 0.0f, 0.1f);
  }
  EXPECT_NEAR(car.transform().eulerAngles().z, 90.0f, 0.1f) << "only what fell is set upright";
  car.transform().SetPosition({0.0f, -100.0f, 0.0f});
  Step();
  EXPECT_NEAR(car.transform().eulerAngles().z, 0.0f, 0.1f) << "put back upright";
  EXPECT_NEAR(car.transform().eulerAngles().y, 30.0f, 0.1f) << "facing as it did";
}

}  // namespace
}  // namespace shelter::test
