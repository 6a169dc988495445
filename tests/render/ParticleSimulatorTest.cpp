// The particles the front end keeps for the emitters that show: streams at their rate, bursts
// once per request or when an object starts showing, dust only while moving, thinned by the
// quality, and nothing for an emitter that is switched off.
#ifdef SHELTER_TEST_WINDOW
#include <gtest/gtest.h>

#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/RendererRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSimulator.h"

namespace {

using namespace engine;

class ParticleSimulatorTest : public ::testing::Test {
 protected:
  ParticleEmitter& Emitter() {
    GameObject& object = world.CreateGameObject("Emitter");
    auto& emitter = object.AddComponent<ParticleEmitter>();
    world.Step(1.0 / 60.0);
    return emitter;
  }
  // `seconds` of frames of 1/60 s; the particles of the last one.
  std::vector<SceneParticle> Run(float seconds, float scale = 1.0f) {
    std::vector<SceneParticle> out;
    const RendererRegistry& registry = world.GetOrAddSystem<RendererRegistry>();
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      out.clear();
      simulator.Step(registry, 1.0f / 60.0f, scale, out);
    }
    return out;
  }

  World world;
  ParticleSimulator simulator;
};

TEST_F(ParticleSimulatorTest, StreamKeepsRateTimesLifetimeAliveAndFades) {
  ParticleEmitter& e = Emitter();
  e.rate = 60.0f;
  e.lifetime = 0.5f;
  e.startColor = {1, 1, 1, 1};
  e.endColor = {1, 1, 1, 0};
  const std::vector<SceneParticle> alive = Run(2.0f);
  EXPECT_NEAR(static_cast<double>(alive.size()), 30.0, 2.0);
  float lowest = 1.0f;
  for (const SceneParticle& p : alive) lowest = std::min(lowest, p.color.w);
  EXPECT_LT(lowest, 0.1f);  // the oldest have nearly faded
  // A third of the count at a third of the scale.
  simulator = ParticleSimulator();
  EXPECT_NEAR(static_cast<double>(Run(2.0f, 1.0f / 3.0f).size()), 10.0, 2.0);

  // Switched off, it throws no more; what is in the air lives out its half second.
  e.SetEnabled(false);
  EXPECT_FALSE(Run(0.1f).empty());
  EXPECT_TRUE(Run(0.5f).empty());
  EXPECT_EQ(simulator.liveCount(), 0u);
}

// Hidden or gone, an emitter's particles fly on and fade as they would have (from a copy of
// its looks: the destroyed emitter is never read again), and no new ones are born.
TEST_F(ParticleSimulatorTest, ParticlesInTheAirLiveOutTheirLifeWhenTheEmitterGoes) {
  for (const bool destroy : {false, true}) {
    simulator = ParticleSimulator();
    ParticleEmitter& e = Emitter();
    e.rate = 60.0f;
    e.lifetime = 1.0f;
    e.velocity = {0.0f, 2.0f, 0.0f};
    e.spread = 0.0f;
    e.gravity = {0.0f, 0.0f, 0.0f};
    e.startColor = {1, 1, 1, 1};
    e.endColor = {1, 1, 1, 0};
    const std::vector<SceneParticle> before = Run(1.0f);
    ASSERT_GT(before.size(), 50u);
    GameObject& object = e.gameObject();
    if (destroy) {
      world.Destroy(object);
      world.Step(1.0 / 60.0);
    } else {
      object.SetActive(false);
    }
    const std::vector<SceneParticle> later = Run(0.5f);
    // The younger half is still flying, higher up and fainter than it was; none newly born.
    EXPECT_NEAR(static_cast<double>(later.size()), before.size() / 2.0, 4.0) << destroy;
    float lowest = 1e9f, brightest = 0.0f;
    for (const SceneParticle& p : later) {
      lowest = std::min(lowest, p.position.y);
      brightest = std::max(brightest, p.color.w);
    }
    EXPECT_GT(lowest, 0.9f) << destroy;      // at 2 m/s, half a second up at least
    EXPECT_LT(brightest, 0.55f) << destroy;  // at least half their life gone
    EXPECT_TRUE(Run(0.6f).empty()) << destroy;
    EXPECT_EQ(simulator.liveCount(), 0u) << destroy;
  }
}

TEST_F(ParticleSimulatorTest, ForgetDropsEverythingInFlight) {
  ParticleEmitter& e = Emitter();
  e.lifetime = 2.0f;
  ASSERT_FALSE(Run(0.5f).empty());
  e.gameObject().SetActive(false);
  simulator.Forget();
  EXPECT_TRUE(Run(0.1f).empty());
  EXPECT_EQ(simulator.liveCount(), 0u);
}

TEST_F(ParticleSimulatorTest, BurstsOncePerRequestAndWhenAnObjectStartsShowing) {
  ParticleEmitter& e = Emitter();
  e.emitting = false;
  e.burstCount = 12;
  e.lifetime = 1.0f;
  GameObject& panel = world.CreateGameObject("Panel");
  panel.SetActive(false);
  e.burstWhenShown = panel;
  EXPECT_TRUE(Run(0.2f).empty());
  e.Burst();
  EXPECT_EQ(Run(0.1f).size(), 12u);
  EXPECT_TRUE(Run(1.0f).empty());  // lived out, and no second burst
  panel.SetActive(true);
  EXPECT_EQ(Run(0.1f).size(), 12u);
  EXPECT_TRUE(Run(1.0f).empty());  // still showing: no new burst
}

TEST_F(ParticleSimulatorTest, DustRisesOnlyWhileTheEmitterMoves) {
  ParticleEmitter& e = Emitter();
  e.rate = 60.0f;
  e.lifetime = 0.3f;
  e.emitAboveSpeed = 1.0f;
  EXPECT_TRUE(Run(0.5f).empty());
  std::vector<SceneParticle> out;
  const RendererRegistry& registry = world.GetOrAddSystem<RendererRegistry>();
  for (int i = 0; i < 30; ++i) {
    e.transform().localPosition.z += 5.0f / 60.0f;  // 5 m/s
    out.clear();
    simulator.Step(registry, 1.0f / 60.0f, 1.0f, out);
  }
  EXPECT_GT(out.size(), 10u);
  // Born where the emitter was: the oldest are behind it.
  float rearmost = 1e9f;
  for (const SceneParticle& p : out) rearmost = std::min(rearmost, p.position.z);
  EXPECT_LT(rearmost, e.transform().position().z - 0.5f);
}

}  // namespace
#endif  // SHELTER_TEST_WINDOW
