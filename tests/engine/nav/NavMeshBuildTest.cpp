// Building the navigation mesh: which boxes count, how obstacles cut the floor, heights that
// land on the floor's own surface, and the build at scene activation.
#include <gtest/gtest.h>

#include <optional>

#include "NavFixture.h"
#include "engine/nav/NavMesh.h"

namespace enginetest {
namespace {

using engine::NavMeshArea;
using engine::Vector3;

class NavMeshBuildTest : public NavFixture {};

TEST_F(NavMeshBuildTest, MarkedBoxesDecideWhereTheMeshIs) {
  Floor(20, 20);
  Wall("Cabinet", 5, 5, 3, 3);
  // Under one obstacle root: a box of its own (an obstacle), and a child that marks itself
  // walkable (the nearest modifier decides).
  engine::GameObject& walls =
      Box("Walls", {-5, kFloorY + 1.0f, 5}, {2, 2, 2}, NavMeshArea::Obstacle);
  engine::GameObject& stage = Box("Stage", {0, 0, 0}, {4, 0.2f, 4}, NavMeshArea::Walkable);
  stage.transform().SetParent(&walls.transform(), false);
  stage.transform().localPosition = {10, -1.0f - 0.1f + 0.5f, -10};  // top at kFloorY + 0.5
  // Neither of these takes part: a trigger zone and a box nobody marked.
  Box("Zone", {-5, kFloorY + 1.0f, -5}, {3, 2, 3}, NavMeshArea::Obstacle)
      .GetComponent<engine::BoxCollider>()
      ->isTrigger = true;
  engine::GameObject& crate = world->CreateGameObject("Crate");
  crate.transform().localPosition = {0, kFloorY + 0.5f, 5};
  crate.AddComponent<engine::BoxCollider>().size = {2, 1, 2};

  ASSERT_TRUE(nav().Rebuild());
  struct Case {
    const char* what;
    Vector3 point;
    std::optional<float> standsAt;  // the height on the mesh, or nothing when there is none
  };
  const Case cases[] = {
      {"open floor", {2, kFloorY + 0.3f, -3}, kFloorY},
      {"inside the cabinet's footprint", {5, kFloorY, 5}, std::nullopt},
      {"inside the obstacle root's box", {-5, kFloorY, 5}, std::nullopt},
      {"on the walkable child", {5, kFloorY + 0.5f, -5}, kFloorY + 0.5f},
      {"under the trigger zone", {-5, kFloorY, -5}, kFloorY},
      {"under the unmarked crate", {0, kFloorY, 5}, kFloorY},
      {"off the floor's edge", {11.5f, kFloorY, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Vector3> onMesh = nav().SamplePosition(c.point, 0.4f);
    ASSERT_EQ(onMesh.has_value(), c.standsAt.has_value());
    if (!onMesh) continue;
    // The box's own surface (to float rounding), not the mesh's voxel height.
    EXPECT_NEAR(onMesh->y, *c.standsAt, 1e-5f);
    EXPECT_EQ(onMesh->x, c.point.x);
    EXPECT_EQ(onMesh->z, c.point.z);
  }
}

TEST_F(NavMeshBuildTest, ObstaclesAreKeptAnAgentRadiusAway) {
  Floor(20, 20);
  Wall("Wall", 0, 0, 1, 10);  // x from -0.5 to 0.5
  ASSERT_TRUE(nav().Rebuild());
  const float radius = nav().settings.agentRadius;
  // The nearest point of the mesh to the wall's face is a radius (within a voxel) away.
  const std::optional<Vector3> nearWall = nav().SamplePosition({0.5f, kFloorY, 0}, 1.0f);
  ASSERT_TRUE(nearWall.has_value());
  EXPECT_NEAR(nearWall->x, 0.5f + radius, nav().settings.cellSize + 1e-3f);
}

// A floor larger than a tile (128 cells, 19.2 m) is built in tiles: one mesh to walk across, and
// walls standing on a tile's edge are kept a radius away on both sides, as anywhere else.
TEST_F(NavMeshBuildTest, AFloorOfManyTilesIsOneMeshAndWallsOnTileEdgesKeepTheirDistance) {
  Floor(50, 8);  // x from -25: tile edges at x = -5.8 and 13.4
  const float edge = -25.0f + 128 * nav().settings.cellSize;
  Wall("Post", edge, 0, 1, 1);
  engine::NavMeshAgent& agent = Agent("Dog", {-22, kFloorY, 2});
  ASSERT_TRUE(nav().Rebuild());
  const float radius = nav().settings.agentRadius;
  for (const float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    const std::optional<Vector3> nearPost =
        nav().SamplePosition({edge + side * 0.5f, kFloorY, 0}, 1.0f);
    ASSERT_TRUE(nearPost.has_value());
    EXPECT_NEAR(std::abs(nearPost->x - edge), 0.5f + radius, nav().settings.cellSize + 1e-3f);
  }
  // Across all three tiles, along a straight line past the post.
  ASSERT_TRUE(agent.SetDestination({22, kFloorY, 2}));
  Step();
  EXPECT_NEAR(agent.remainingDistance(), 44.0f, 0.05f);
  ASSERT_TRUE(StepUntil([&] { return agent.remainingDistance() == 0.0f; }, 60.0));
  EXPECT_EQ(agent.transform().position().x, 22.0f);
}

TEST_F(NavMeshBuildTest, BuildsWhenTheSceneActivatesAndPlacesAgentsOnTheFloor) {
  world->RegisterScene("Yard", [this](engine::Scene&) {
    Floor(10, 10);
    // Set down a little above the floor, and sent off before anything is built.
    Agent("Dog", {1, kFloorY + 0.6f, 2}).SetDestination({-3, kFloorY, 2});
  });
  ASSERT_TRUE(world->OpenScene("Yard"));
  ASSERT_NE(nav().navMesh(), nullptr);
  EXPECT_GT(nav().navMesh()->polygonCount(), 0);
  EXPECT_TRUE(logs.Contains("nav: navigation mesh of"));
  engine::GameObject* dog = world->Find("Dog");
  ASSERT_NE(dog, nullptr);
  const engine::NavMeshAgent& agent = *dog->GetComponent<engine::NavMeshAgent>();
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_NEAR(agent.remainingDistance(), 4.0f, 1e-3f);  // planned as soon as it was placed
  const Vector3 at = dog->transform().position();
  EXPECT_EQ(at.x, 1.0f);
  EXPECT_EQ(at.z, 2.0f);
  EXPECT_NEAR(at.y, kFloorY, 1e-5f);
}

TEST_F(NavMeshBuildTest, NoWalkableBoxMeansNoMeshAndAgentsKnowNoPath) {
  Wall("Lonely wall", 0, 0, 4, 1);
  engine::NavMeshAgent& agent = Agent("Dog", {0, kFloorY, 3});
  EXPECT_FALSE(nav().Rebuild());
  EXPECT_EQ(nav().navMesh(), nullptr);
  EXPECT_TRUE(agent.SetDestination({0, kFloorY, -3}));  // kept until there is a mesh
  Step(30);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_TRUE(std::isinf(agent.remainingDistance()));
  EXPECT_EQ(agent.transform().position(), Vector3(0, kFloorY, 3));

  // A floor too narrow for the agent's radius gives no mesh either, and says so.
  Floor(0.4f, 5.0f, 10.0f);
  EXPECT_FALSE(nav().Rebuild());
  EXPECT_TRUE(logs.Contains("leave no room for an agent"));
}

TEST_F(NavMeshBuildTest, RampsAreWalkedUpAndTheirSurfaceFollowed) {
  Floor(30, 10);
  // A platform 1 m up, reached by a 4 m ramp (14 degrees) from the floor.
  Box("Platform", {10, kFloorY + 0.5f, 0}, {6, 1, 6}, NavMeshArea::Walkable);
  const float rampAngle = glm::degrees(std::atan2(1.0f, 4.0f));
  const float rampLength = std::hypot(4.0f, 1.0f);
  // Rotated about z so its top rises toward +x; its upper edge meets the platform's top.
  Box("Ramp", {5, kFloorY + 0.5f - 0.1f, 0}, {rampLength, 0.2f, 3}, NavMeshArea::Walkable,
      {0, 0, rampAngle});
  engine::NavMeshAgent& agent = Agent("Dog", {-5, kFloorY, 0});
  ASSERT_TRUE(nav().Rebuild());
  ASSERT_TRUE(agent.SetDestination({11, kFloorY + 1.0f, 1}));
  const bool arrived = StepUntil(
      [&] {
        const Vector3 p = agent.transform().position();
        if (p.x > 3.5f && p.x < 6.5f && std::abs(p.z) < 1.0f) {
          // On the ramp the feet follow its top face, rising a quarter metre per metre.
          const float rampTop = kFloorY + 0.5f + (p.x - 5.0f) * 0.25f;
          EXPECT_NEAR(p.y, rampTop, 0.02f) << "at x " << p.x;
        }
        return agent.remainingDistance() == 0.0f;
      },
      20.0);
  ASSERT_TRUE(arrived);
  const Vector3 at = agent.transform().position();
  EXPECT_EQ(at.x, 11.0f);
  EXPECT_EQ(at.z, 1.0f);
  EXPECT_NEAR(at.y, kFloorY + 1.0f, 1e-5f);
}

}  // namespace
}  // namespace enginetest
