// The scene's small behaviours: spinners, the roller, the texture scroller, the endless turn,
// the radio-style sprites, the test walker, ignored collision pairs and the keep-alive marker.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/Renderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "flow/scenery/Animationtexture.h"
#include "flow/scenery/ButtonSpriteSelection.h"
#include "flow/scenery/CoinRotation.h"
#include "flow/scenery/DontDestroy.h"
#include "flow/scenery/IgnoreTransportVanCollision.h"
#include "flow/scenery/Rotate.h"
#include "flow/scenery/RotationHelper.h"
#include "flow/scenery/Test.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

using SceneryTest = FlowFixture;

// Steps small scene components frame by frame and checks the turns, texture offsets, sprites,
// ignored collisions and scene survival they produce. The tests are independent and build their
// own objects; sixty frames make one second, which is where the expected numbers come from.
// Rotations are compared here modulo 360 degrees, so 359.99 and 0 count as close. The walker tests
// at the end build a floor and a navigation mesh when the case needs one, then let an agent run
// long enough to arrive.
void ExpectAngles(const Vector3& actual, const Vector3& expected, float tolerance = 0.05f) {
  const auto near = [&](float a, float b) {
    return std::abs(std::remainder(a - b, 360.0f)) < tolerance;
  };
  EXPECT_TRUE(near(actual.x, expected.x) && near(actual.y, expected.y) &&
              near(actual.z, expected.z))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
      << ", " << expected.y << ", " << expected.z << ")";
}

TEST_F(SceneryTest, RotateSpinsAboutTheVerticalAndPutsItsTiltBack) {
  GameObject& sign = Make("Sign");
  // The tilt has to be set before the first Step, because the component takes the tilt it later
  // restores at its start.
  sign.transform().SetEulerAngles({30.0f, 0.0f, 10.0f});
  sign.AddComponent<Rotate>();
  Step(60);  // Start and the first spin share the first frame
  // Sixty frames at 100 degrees a second give a yaw of 100, with x and z as they were set.
  ExpectAngles(sign.transform().eulerAngles(), {30.0f, 100.0f, 10.0f});

  sign.transform().Rotate({20.0f, 0.0f, 0.0f});  // someone else tilts it
  Step();
  // The foreign 20 degrees are gone after one frame, while the yaw goes on by 100 / 60, to about
  // 101.67.
  ExpectAngles(sign.transform().eulerAngles(), {30.0f, 100.0f + 100.0f / 60.0f, 10.0f});
}

TEST_F(SceneryTest, CoinRotationTurnsByTheParentsTravelAndStartsFromTheOrigin) {
  GameObject& cart = Make("Cart");
  cart.transform().localPosition = {3.0f, 4.0f, 0.0f};
  GameObject& roller = Make("Roller");
  roller.AddComponent<CoinRotation>().parent = cart;
  Step();
  // The first frame measures from the origin: the cart at (3, 4, 0) is 5 units away, and one unit
  // of travel gives one degree.
  ExpectAngles(roller.transform().localEulerAngles(), {5.0f, 0.0f, 0.0f});
  Step();
  ExpectAngles(roller.transform().localEulerAngles(), {5.0f, 0.0f, 0.0f});  // parent stood
  cart.transform().localPosition += Vector3(0.0f, 0.0f, 2.0f);
  Time::timeScale = 0.0;  // the turn does not depend on frame time
  Step();
  // Two more units of travel add two degrees to the five.
  ExpectAngles(roller.transform().localEulerAngles(), {7.0f, 0.0f, 0.0f});
}

TEST_F(SceneryTest, AnimationtextureKeepsCountingWhileItsRendererIsHidden) {
  GameObject& water = Make("Water");
  Renderer& renderer = water.AddComponent<Renderer>();
  Animationtexture& scroller = water.AddComponent<Animationtexture>();
  // The speed is in offset per second, so sixty frames give exactly 0.6 and -0.3.
  scroller.Animationspeed = {0.6f, -0.3f};
  Step(60);
  EXPECT_NEAR(renderer.material().mainTextureOffset.x, 0.6f, 1e-4f);
  EXPECT_NEAR(renderer.material().mainTextureOffset.y, -0.3f, 1e-4f);
  renderer.SetEnabled(false);
  Step(60);
  EXPECT_NEAR(renderer.material().mainTextureOffset.x, 0.6f, 1e-4f) << "not written";
  EXPECT_NEAR(scroller.uvOffset.x, 1.2f, 1e-4f) << "but still counted";
  renderer.SetEnabled(true);
  Step();
  // The count reached 121 frames, 0.6 * 121 / 60 = 1.21, so the texture jumps to where it would
  // have been had it stayed visible.
  EXPECT_NEAR(renderer.material().mainTextureOffset.x, 1.21f, 1e-4f);
  EXPECT_NEAR(renderer.material().mainTextureOffset.y, -0.605f, 1e-4f);
}

TEST_F(SceneryTest, RotationHelperTurnsLinearlyAndStartsOverEachCycle) {
  GameObject& fan = Make("Fan");
  RotationHelper& helper = fan.AddComponent<RotationHelper>();
  helper.duration = 2.0f;
  helper.rotation = 90;
  Step();  // Start
  // Ninety degrees in two seconds is 45 a second. The tolerance of one degree covers being a frame
  // off, which is 0.75 degrees.
  StepSeconds(1.0);
  ExpectAngles(fan.transform().localEulerAngles(), {45.0f, 0.0f, 0.0f}, 1.0f);
  // Two more seconds are one whole cycle, so the angle is 45 again and not 135.
  StepSeconds(2.0);
  ExpectAngles(fan.transform().localEulerAngles(), {45.0f, 0.0f, 0.0f}, 1.0f);
}

TEST_F(SceneryTest, SelectSpriteWithAnImageOutsideTheGroupStillSelectsIt) {
  ButtonSpriteSelection& tabs = Make("Tabs").AddComponent<ButtonSpriteSelection>();
  tabs.btnSelected = "tab on";
  tabs.btnNotSelected = "tab off";
  std::vector<Image*> group;
  for (int i = 0; i < 3; ++i) {
    group.push_back(&MakeUi("Tab " + std::to_string(i)).AddComponent<Image>());
    // Tab 1 starts selected, so the first selection has something to switch off.
    group.back()->sprite = i == 1 ? "tab on" : "tab off";
    tabs.allBtns.push_back(*group.back());
  }
  Image& stranger = MakeUi("Stranger").AddComponent<Image>();

  tabs.SelectSprite(stranger);
  // The stranger is not in allBtns, yet it gets the selected sprite, and the whole group is still
  // reset.
  EXPECT_EQ(stranger.sprite, "tab on");
  for (Image* tab : group) EXPECT_EQ(tab->sprite, "tab off");

  tabs.SelectSprite(*group[2]);
  EXPECT_EQ(group[0]->sprite, "tab off");
  EXPECT_EQ(group[1]->sprite, "tab off");
  EXPECT_EQ(group[2]->sprite, "tab on");
}

TEST_F(SceneryTest, AMissingWallStopsTheVansIgnoredPairsThere) {
  IgnoreTransportVanCollision& ignore = Make("Van").AddComponent<IgnoreTransportVanCollision>();
  BoxCollider& van = ignore.gameObject().AddComponent<BoxCollider>();
  BoxCollider& wall0 = Make("Wall 0").AddComponent<BoxCollider>();
  BoxCollider& wall2 = Make("Wall 2").AddComponent<BoxCollider>();
  // WallCollider_1 is left unset on purpose. The pairs are handled in order, so wall 0 is already
  // ignored when the gap stops the rest, and wall 2 keeps colliding.
  ignore.VanCollider = van;
  ignore.WallCollider_0 = wall0;
  ignore.WallCollider_2 = wall2;
  Step();
  EXPECT_TRUE(Physics::GetIgnoreCollision(van, wall0));
  EXPECT_FALSE(Physics::GetIgnoreCollision(van, wall2));
  EXPECT_EQ(logs.ErrorCount(), 1) << ErrorLines();
}

TEST_F(SceneryTest, DontDestroyKeepsItsObjectThroughASceneLoad) {
  Make("Keeper").AddComponent<DontDestroy>();
  // The counterpart without the component: it has to vanish, which proves that the load really
  // cleared the old scene.
  Make("Scenery");
  Step();
  SceneManager::LoadScene("MainMenu");
  Step(2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("Scenery"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The test walker.

enum class Walk { NoMesh, NeverWalks, Arrives };

struct WalkCase {
  const char* name;
  Walk walk;
  bool stops;
};

class WalkerTest : public FlowFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkerTest, StopsOnlyWhenTheRemainingDistanceIsExactlyZero) {
  const WalkCase& c = GetParam();
  if (c.walk != Walk::NoMesh) {
    GameObject& floor = Make("Floor");
    // The box is 0.2 high and centred at -0.1, so its top lies at height 0, where the walker
    // stands. Its 30 units reach from -15 to 15 and cover both the start at -5 and the destination
    // at 5.
    floor.transform().localPosition = {0.0f, -0.1f, 0.0f};
    floor.AddComponent<BoxCollider>().size = {30.0f, 0.2f, 30.0f};
    floor.AddComponent<NavMeshModifier>(NavMeshArea::Walkable);
    // The mesh is built after the floor has its collider and its walkable mark, and before the
    // agent is added.
    world->GetOrAddSystem<NavMeshSystem>().Rebuild();
  }
  GameObject& walker = Make("Walker");
  walker.transform().localPosition = {-5.0f, 0.0f, 0.0f};
  // The walker component is shelter::Test; plain `Test` here is the test fixture's base.
  shelter::Test& test = walker.AddComponent<shelter::Test>();
  test.agent = walker.AddComponent<NavMeshAgent>();
  if (c.walk == Walk::NeverWalks) test.agent->speed = 0.0f;  // a path, never walked
  test.animator = walker.AddComponent<Animator>(std::initializer_list<std::string_view>{"CanMove"});
  test.destination = Make("Destination");
  test.destination->transform().localPosition = {5.0f, 0.0f, 0.0f};
  Step();
  EXPECT_TRUE(test.animator->GetBool("CanMove"));
  StepSeconds(15.0);
  const float remaining = test.agent->remainingDistance();
  if (c.walk == Walk::NoMesh) {
    // Without a mesh the remaining distance is infinite; a walker with speed 0 has a finite one
    // above 0.5. Neither is zero, so neither may count as an arrival.
    EXPECT_TRUE(std::isinf(remaining));
  } else if (c.walk == Walk::NeverWalks) {
    EXPECT_GT(remaining, 0.5f);
    EXPECT_FALSE(std::isinf(remaining));
  }
  // Many frames can follow the arrival within the fifteen seconds, yet the message must appear
  // once; the flag checked next is off by then.
  EXPECT_EQ(logs.Count("reached"), c.stops ? 1 : 0);
  EXPECT_EQ(test.canCheckPathStatus, !c.stops);
  EXPECT_EQ(test.animator->GetBool("CanMove"), !c.stops);
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkerTest,
                         ::testing::Values(WalkCase{"Unreachable", Walk::NoMesh, false},
                                           WalkCase{"NeverWalks", Walk::NeverWalks, false},
                                           WalkCase{"Arrives", Walk::Arrives, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelter::test
