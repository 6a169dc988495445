// The player's mover: stands on floors, is blocked by walls and closed doors, slides along
// walls, steps small ledges but not tall ones, and is walked by the first-person controller.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/Physics.h"

namespace enginetest {
namespace {

using engine::Vector3;

// Drives a capsule mover through small scenes of boxes and checks where it ends up. The earlier
// tests call Move directly or through Walk, which adds a downward pull and runs a frame after each
// move. The last two attach a FirstPersonController, set its input fields and let the frames do
// the moving. Positions are those of the feet, so standing on the floor means y near 0, and a wall
// stops the mover one radius short of its face.
class CharacterMoverTest : public PhysicsFixture {
 protected:
  // Moves `mover` by `perStep` per call, `steps` times (a frame's worth each), with gravity.
  void Walk(engine::CharacterMover& mover, const Vector3& perStep, int steps) {
    for (int i = 0; i < steps; ++i) {
      // The extra 0.05 m down keeps the mover pressed onto the floor, so callers pass only the
      // horizontal part and can still expect isGrounded afterwards.
      mover.Move(perStep + Vector3(0, -0.05f, 0));
      Step();
    }
  }
};

// Sixty moves ask for 6 m of fall from a height of 2 m, so the floor has to absorb the last 4 m.
// No frame is stepped in between: Move alone must find the floor.
TEST_F(CharacterMoverTest, FallsToTheFloorAndStandsOnIt) {
  Floor();
  engine::CharacterMover& player = Mover("Player", {0, 2, 0});
  for (int i = 0; i < 60; ++i) player.Move({0, -0.1f, 0});
  EXPECT_TRUE(player.isGrounded());
  EXPECT_NEAR(player.transform().position().y, 0.0f, 0.05f);
  EXPECT_GE(player.transform().position().y, 0.0f);
}

struct BlockCase {
  const char* name;
  bool kinematicDoor;  // the wall is a door with a kinematic Rigidbody
  Vector3 stepMotion;  // per move, into the wall at x = 2
  float expectedZ;     // where the slide along the wall took us
};

class BlockTest : public CharacterMoverTest, public ::testing::WithParamInterface<BlockCase> {};

// One hundred moves of 0.1 ask for 10 m towards a wall 2 m away, so most of the x motion is
// refused. The z part must survive: 100 times 0.05 gives the expected slide of 5 m, still on the
// wall, which reaches z = 10.
TEST_P(BlockTest, StopsAtTheWallAndSlidesAlongIt) {
  const BlockCase& c = GetParam();
  Floor();
  const Vector3 wallCentre(2.1f, 1.5f, 0);  // face at x = 2
  const Vector3 wallSize(0.2f, 3, 20);
  if (c.kinematicDoor) {
    BodyBox("Door", wallCentre, wallSize, true);
  } else {
    StaticBox("Wall", wallCentre, wallSize);
  }
  engine::CharacterMover& player = Mover("Player", {0, 0.01f, 0});
  Walk(player, c.stepMotion, 100);
  const Vector3 at = player.transform().position();
  // The two x checks form a narrow band: at most 1 mm of overlap with the wall and less than 5 cm
  // of gap.
  EXPECT_LE(at.x, 2.0f - player.radius + 1e-3f) << "never into the wall";
  EXPECT_GT(at.x, 2.0f - player.radius - 0.05f) << "right up against it";
  EXPECT_NEAR(at.z, c.expectedZ, 0.15f);
  EXPECT_TRUE(player.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Walls, BlockTest,
                         ::testing::Values(BlockCase{"Straight", false, {0.1f, 0, 0}, 0.0f},
                                           BlockCase{"Diagonal", false, {0.1f, 0, 0.05f}, 5.0f},
                                           BlockCase{"ClosedDoor", true, {0.1f, 0, 0.05f}, 5.0f}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) {
                           return info.param.name;
                         });

TEST_F(CharacterMoverTest, StepsUpSmallLedgesButNotTallOnes) {
  struct Case {
    float ledge;
    bool climbs;
  };
  for (const Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(c.ledge);
    // A fresh world for each ledge height, so the previous ledge and player are gone.
    world = std::make_unique<engine::World>();
    Floor();
    StaticBox("Ledge", {3, c.ledge * 0.5f, 0}, {2, c.ledge, 4});  // from x = 2 to 4
    engine::CharacterMover& player = Mover("Player", {0, 0.01f, 0});
    // Sixty moves of 0.05 ask for 3 m, which ends in the middle of the ledge if it is climbed. If
    // not, the mover stays short of x = 2.
    Walk(player, {0.05f, 0, 0}, 60);
    const Vector3 at = player.transform().position();
    EXPECT_EQ(at.x > 2.0f, c.climbs);
    if (c.climbs) {
      EXPECT_NEAR(at.y, c.ledge, 0.05f);
    }
  }
}

TEST_F(CharacterMoverTest, PushedOutWhenADoorClosesIntoIt) {
  Floor();
  engine::CharacterMover& player = Mover("Player", {0, 0, 0});
  player.Move({0, -0.1f, 0});
  // The door is 0.2 thick and centred at x = 0.5, so its near face is at 0.4, and the mover's
  // centre must end a radius to the left of that.
  engine::BoxCollider& door = StaticBox("Door", {0.5f, 1, 0}, {0.2f, 2, 2});
  StepSeconds(0.05);
  // This move has no sideways part, so a change in x can only come from resolving the overlap.
  player.Move({0, -0.01f, 0});
  EXPECT_LE(player.transform().position().x, 0.4f - player.radius + 1e-2f);
  (void)door;
}

TEST_F(CharacterMoverTest, IgnoredColliderDoesNotBlock) {
  Floor();
  engine::BoxCollider& wall = StaticBox("Wall", {2.1f, 1.5f, 0}, {0.2f, 3, 20});
  engine::CharacterMover& player = Mover("Player", {0, 0.01f, 0});
  engine::Physics::IgnoreCollision(player, wall);
  // Forty moves of 0.1 ask for 4 m. The wall fills x from 2.0 to 2.2, so passing 3 is possible
  // only by going through it.
  Walk(player, {0.1f, 0, 0}, 40);
  EXPECT_GT(player.transform().position().x, 3.0f);
}

TEST_F(CharacterMoverTest, ControllerWalksRunsTurnsJumpsAndCrouches) {
  Floor();
  engine::CharacterMover& player = Mover("Player", {0, 0.01f, 0});
  auto& controller = player.gameObject().AddComponent<engine::FirstPersonController>();
  engine::GameObject& camera = world->CreateGameObject("Camera", &player.transform());
  camera.transform().localPosition = {0, 1.6f, 0};
  controller.cameraTransform = camera.transform();
  controller.Awake();  // read the camera's standing height again, now that it is set
  StepSeconds(0.2);
  ASSERT_TRUE(player.isGrounded());

  // Full forward input for one second should cover walkSpeed metres along +z. The running second
  // below adds runSpeed metres to that.
  controller.moveInput = {0, 1};
  StepSeconds(1.0);
  EXPECT_NEAR(player.transform().position().z, controller.walkSpeed, 0.2f);
  controller.runHeld = true;
  StepSeconds(1.0);
  EXPECT_NEAR(player.transform().position().z, controller.walkSpeed + controller.runSpeed, 0.3f);

  // A quarter turn right: forward becomes +x.
  controller.moveInput = {0, 0};
  // Each step turns by lookDegrees per unit of input, so 90 / lookDegrees steps, rounded to a
  // whole number, make the quarter turn. The smaller y part tilts the view up, which is a negative
  // pitch.
  controller.lookInput = {1, 0.5f};
  Step(static_cast<int>(std::lround(90.0f / controller.lookDegrees)));
  controller.lookInput = {0, 0};
  EXPECT_NEAR(player.transform().forward().x, 1.0f, 0.05f);
  EXPECT_LT(controller.pitch(), 0.0f) << "looked up";

  controller.Jump();
  // The peak is sampled every frame because the sixty frames also cover the landing, which is
  // checked right after.
  float highest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Step();
    highest = std::max(highest, player.transform().position().y);
  }
  EXPECT_NEAR(highest, controller.jumpHeight, 0.1f);
  EXPECT_TRUE(player.isGrounded());

  controller.crouchHeld = true;
  Step();
  EXPECT_TRUE(controller.isCrouching());
  EXPECT_FLOAT_EQ(player.height, controller.crouchHeight);
  // The camera drops by as much as the capsule shrinks from its standing 1.8 m.
  EXPECT_NEAR(camera.transform().localPosition.y, 1.6f - (1.8f - controller.crouchHeight), 1e-4f);
  // Under a low ceiling it stays down until there is room.
  StaticBox("Shelf", player.transform().position() + Vector3(0, 1.5f, 0), {3, 0.2f, 3});
  StepSeconds(0.05);
  // The shelf's underside is 1.4 m above the feet, too low for a 1.8 m capsule, so releasing the
  // key must not stand the player up.
  controller.crouchHeld = false;
  Step();
  EXPECT_TRUE(controller.isCrouching());
  controller.moveInput = {0, 1};
  // Walking for a second clears the shelf, which reaches 1.5 m from its centre. Standing up then
  // needs no new input.
  StepSeconds(1.0);
  controller.moveInput = {0, 0};
  Step();
  EXPECT_FALSE(controller.isCrouching());
  EXPECT_FLOAT_EQ(player.height, 1.8f);
}

TEST_F(CharacterMoverTest, StandsStillWhileGameTimeIsStopped) {
  Floor();
  engine::CharacterMover& player = Mover("Player", {0, 0.01f, 0});
  auto& controller = player.gameObject().AddComponent<engine::FirstPersonController>();
  StepSeconds(0.1);
  controller.moveInput = {1, 1};
  engine::Time::timeScale = 0.0;
  const Vector3 before = player.transform().position();
  StepSeconds(0.5);
  // Exact equality: neither the held input nor gravity may move the player at all.
  EXPECT_EQ(player.transform().position(), before);
}

}  // namespace
}  // namespace enginetest
