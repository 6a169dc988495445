// Agents: walking to a destination and standing on it with remaining distance 0, infinity for
// places out of reach, the bowl tolerance seen frame by frame, stopping, steering, avoiding
// each other, and game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NavFixture.h"
#include "engine/core/Functions.h"

namespace enginetest {
namespace {

using engine::NavMeshAgent;
using engine::Vector3;

class NavMeshAgentTest : public NavFixture {
 protected:
  // A 20 m square room on the shelter floor with a wall across the middle that leaves a gap at
  // one end, so a walk from one half to the other has to go round it.
  void Shelter() {
    Floor(20, 20);
    Wall("Divider", 0, -2, 1, 16);  // z from -10 to 6: the gap is at the +z end
  }
};

TEST_F(NavMeshAgentTest, WalksRoundWallsAndStandsOnTheDestinationWithZeroLeft) {
  Shelter();
  NavMeshAgent& agent = Agent("Dog", {-6, kFloorY, -6});
  ArrivalWatcher& watcher = agent.gameObject().AddComponent<ArrivalWatcher>(agent);
  ASSERT_TRUE(nav().Rebuild());
  EXPECT_TRUE(std::isinf(agent.remainingDistance()));  // no destination yet

  const Vector3 bowl{6, kFloorY, -6};
  ASSERT_TRUE(agent.SetDestination(bowl));
  // Planned at once: the way round the divider's end at z = 6, more than twice the 12 m
  // straight line (the shortest way round is two 13.3 m legs and the wall's width).
  const float planned = agent.remainingDistance();
  EXPECT_GT(planned, 2 * 13.3f);
  EXPECT_LT(planned, 2 * 13.3f + 2.5f);

  bool wentRound = false;
  float worstFacing = 1.0f;  // cosine between where it faces and where it walks
  ASSERT_TRUE(StepUntil(
      [&] {
        wentRound = wentRound || agent.transform().position().z > 6.0f;
        const Vector3 v = agent.velocity();
        if (glm::length(v) > 1.0f) {
          worstFacing = std::min(worstFacing, glm::dot(agent.transform().forward(),
                                                       glm::normalize(Vector3(v.x, 0, v.z))));
        }
        return watcher.arrivedFrame >= 0;
      },
      30.0));
  EXPECT_TRUE(wentRound);
  EXPECT_GT(worstFacing, 0.9f);
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  const Vector3 at = agent.transform().position();
  EXPECT_EQ(at.x, bowl.x);
  EXPECT_EQ(at.z, bowl.z);
  EXPECT_NEAR(at.y, bowl.y, 1e-5f);  // on the floor's top, not a voxel above it
  EXPECT_EQ(agent.velocity(), engine::Vec3::zero);

  // Frame by frame the distance only shrank, and a caller with a 0.6 tolerance saw it reach
  // the bowl while still walking, before it read exactly 0.
  EXPECT_EQ(watcher.increases, 0);
  ASSERT_GE(watcher.withinBowlFrame, 0);
  EXPECT_LT(watcher.withinBowlFrame, watcher.arrivedFrame);
  EXPECT_GT(watcher.remainingAtBowl, 0.0f);

  // Zeroing the velocity after arrival (what the test walker does) keeps it standing there.
  agent.SetVelocity(engine::Vec3::zero);
  Step(60);
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_EQ(agent.transform().position(), at);
}

TEST_F(NavMeshAgentTest, DestinationsOutOfReachReadInfinity) {
  Shelter();
  // A closed pen in the far corner and a separate yard floor 15 m away.
  Wall("Pen north", 7, 9.5f, 6, 1);
  Wall("Pen south", 7, 4.5f, 6, 1);
  Wall("Pen west", 4.5f, 7, 1, 6);
  Floor(6, 6, 40, 0);
  struct Case {
    const char* what;
    Vector3 target;
    bool found;  // some mesh lies near the target
  };
  const Case cases[] = {
      {"inside a closed pen", {7, kFloorY, 7}, true},
      {"on a floor not joined to this one", {40, kFloorY, 0}, true},
      {"far from any floor", {100, kFloorY, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshAgent& agent = Agent("Dog", {-6, kFloorY, 0});
    ArrivalWatcher& watcher = agent.gameObject().AddComponent<ArrivalWatcher>(agent);
    ASSERT_TRUE(nav().Rebuild());
    EXPECT_EQ(agent.SetDestination(c.target), c.found);
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));
    Step(240);
    EXPECT_EQ(watcher.finiteFrames, 0);
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));
    engine::Destroy(agent.gameObject());
    Step();
  }
}

TEST_F(NavMeshAgentTest, StoppingHoldingAndSteering) {
  Floor(30, 30);
  struct Case {
    const char* what;
    void (*act)(NavMeshAgent&);
    bool keepsPath;   // remainingDistance stays finite
    bool movesAfter;  // it moves over the next second
  };
  const Case cases[] = {
      {"zero velocity stops it and drops the path",
       [](NavMeshAgent& a) { a.SetVelocity(engine::Vec3::zero); }, false, false},
      {"isStopped holds it on its path", [](NavMeshAgent& a) { a.isStopped = true; }, true, false},
      {"a velocity steers it by hand",
       [](NavMeshAgent& a) {
         a.SetVelocity({0, 0, 1.5f});
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshAgent& agent = Agent("Dog", {-10, kFloorY, 0});
    ASSERT_TRUE(nav().Rebuild());
    ASSERT_TRUE(agent.SetDestination({10, kFloorY, 0}));
    Step(60);
    c.act(agent);
    Step(30);  // time to brake
    const Vector3 held = agent.transform().position();
    const float remaining = agent.remainingDistance();
    Step(60);
    EXPECT_EQ(std::isinf(remaining), !c.keepsPath);
    EXPECT_EQ(agent.transform().position() != held, c.movesAfter);
    if (c.movesAfter) {
      const Vector3 moved = agent.transform().position() - held;
      EXPECT_NEAR(moved.z, 1.5f, 0.05f);
      EXPECT_NEAR(moved.x, 0.0f, 0.05f);
    } else {
      EXPECT_EQ(agent.velocity(), engine::Vec3::zero);
    }
    if (c.keepsPath) {
      EXPECT_GT(remaining, 5.0f);  // held about halfway: the distance left, not an arrival
      EXPECT_EQ(agent.remainingDistance(), remaining);
      agent.isStopped = false;  // walks on and gets there
      ASSERT_TRUE(StepUntil([&] { return agent.remainingDistance() == 0.0f; }, 20.0));
    }
    engine::Destroy(agent.gameObject());
    Step();
  }
}

TEST_F(NavMeshAgentTest, AgentsWalkingThroughEachOtherKeepApart) {
  Floor(30, 30);
  ASSERT_TRUE(nav().Rebuild());
  // Six agents on a circle, each sent to the opposite point: they all meet in the middle.
  constexpr int kCount = 6;
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < kCount; ++i) {
    const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / kCount;
    const Vector3 at{8 * std::cos(angle), kFloorY, 8 * std::sin(angle)};
    NavMeshAgent& agent = Agent("Dog " + std::to_string(i), at);
    ASSERT_TRUE(agent.SetDestination({-at.x, kFloorY, -at.z}));
    agents.push_back(&agent);
  }
  float closest = 1e9f;
  const auto allArrived = [&] {
    for (int i = 0; i < kCount; ++i) {
      for (int j = i + 1; j < kCount; ++j) {
        closest = std::min(closest, glm::distance(agents[i]->transform().position(),
                                                  agents[j]->transform().position()));
      }
    }
    for (const NavMeshAgent* a : agents) {
      if (a->remainingDistance() != 0.0f) return false;
    }
    return true;
  };
  EXPECT_TRUE(StepUntil(allArrived, 30.0));
  // Two radii apart, less the little overlap the crowd's collision resolution allows.
  EXPECT_GT(closest, 2 * agents[0]->radius * 0.8f);
}

TEST_F(NavMeshAgentTest, MovesOnlyOnGameTime) {
  Floor(20, 20);
  NavMeshAgent& agent = Agent("Dog", {-5, kFloorY, 0});
  ASSERT_TRUE(nav().Rebuild());
  ASSERT_TRUE(agent.SetDestination({5, kFloorY, 0}));
  Step(10);
  const Vector3 paused = agent.transform().position();
  const float remaining = agent.remainingDistance();
  engine::Time::timeScale = 0.0;
  Step(120);
  EXPECT_EQ(agent.transform().position(), paused);
  EXPECT_EQ(agent.remainingDistance(), remaining);
  engine::Time::timeScale = 1.0;
  Step(10);
  EXPECT_LT(agent.remainingDistance(), remaining);
}

TEST_F(NavMeshAgentTest, AnAgentMovedByOtherCodeWalksOnFromWhereItWasPut) {
  struct Case {
    const char* what;
    bool disableWhileMoved;
    Vector3 offset;  // from where it is; zero: set down a metre from the bowl
    bool keepsSpeed;
  };
  const Case cases[] = {
      {"carried over the divider", false, {0, 0, 0}, false},
      {"carried over the divider while disabled", true, {0, 0, 0}, false},
      {"shoved a little while walking", false, {0, 0, 0.3f}, true},
  };
  Shelter();
  ASSERT_TRUE(nav().Rebuild());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshAgent& agent = Agent("Dog", {-6, kFloorY, -6});
    Step();
    const Vector3 bowl{6, kFloorY, -6};
    ASSERT_TRUE(agent.SetDestination(bowl));
    Step(60);
    const float speedBefore = glm::length(agent.velocity());
    const float remainingBefore = agent.remainingDistance();
    if (c.disableWhileMoved) agent.SetEnabled(false);
    engine::Transform& t = agent.transform();
    t.SetPosition(c.offset == engine::Vec3::zero ? Vector3(6, kFloorY, -5)
                                                 : t.position() + c.offset);
    if (c.disableWhileMoved) agent.SetEnabled(true);
    Step();
    if (c.keepsSpeed) {
      EXPECT_GT(glm::length(agent.velocity()), 0.8f * speedBefore);
      EXPECT_NEAR(agent.remainingDistance(), remainingBefore - speedBefore * kFrame, 0.4f);
    } else {
      EXPECT_LT(agent.remainingDistance(), 1.05f);  // planned afresh from where it was put
    }
    ASSERT_TRUE(StepUntil([&] { return agent.remainingDistance() == 0.0f; }, 20.0));
    EXPECT_EQ(t.position().x, bowl.x);
    EXPECT_EQ(t.position().z, bowl.z);
    engine::Destroy(agent.gameObject());
    Step();
  }
}

TEST_F(NavMeshAgentTest, TheCrowdGrowsForManyAgents) {
  Floor(40, 40);
  ASSERT_TRUE(nav().Rebuild());
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 80; ++i) {  // more than the crowd first holds
    const float x = -15.0f + 1.5f * static_cast<float>(i % 20);
    const float z = -12.0f + 2.0f * static_cast<float>(i / 20);
    NavMeshAgent& agent = Agent("Dog " + std::to_string(i), {x, kFloorY, z});
    ASSERT_TRUE(agent.SetDestination({x, kFloorY, z + 16.0f}));
    agents.push_back(&agent);
  }
  for (const NavMeshAgent* agent : agents) {
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->remainingDistance(), 16.0f, 0.05f);  // destinations kept across growth
  }
  EXPECT_TRUE(StepUntil(
      [&] {
        return std::all_of(agents.begin(), agents.end(),
                           [](const NavMeshAgent* a) { return a->remainingDistance() == 0.0f; });
      },
      30.0));
}

TEST_F(NavMeshAgentTest, RebuildPicksUpAChangedLayout) {
  Floor(20, 20);
  engine::GameObject& gate = Wall("Gate", 0, 0, 1, 20);  // closes off one half
  NavMeshAgent& agent = Agent("Dog", {-6, kFloorY, 0});
  ASSERT_TRUE(nav().Rebuild());
  ASSERT_TRUE(agent.SetDestination({6, kFloorY, 0}));
  Step();
  EXPECT_TRUE(std::isinf(agent.remainingDistance()));

  gate.SetActive(false);  // the gate opens
  ASSERT_TRUE(nav().Rebuild());
  // The kept destination is planned again on the new mesh.
  EXPECT_NEAR(agent.remainingDistance(),
              glm::distance(agent.transform().position(), Vector3(6, kFloorY, 0)), 0.05f);
  EXPECT_TRUE(StepUntil([&] { return agent.remainingDistance() == 0.0f; }, 15.0));
}

}  // namespace
}  // namespace enginetest
