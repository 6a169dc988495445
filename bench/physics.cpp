// Physics cost in a shelter-sized world: 1,000 static colliders (walls, floors, furniture),
// 200 rigid bodies (animals, pick-ups, bowls) and 20 trigger zones.
// Targets: one physics step at most 0.3 ms; one ray test at most 2 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "platform/Log.h"

namespace {

using engine::Vector3;

struct Shelter {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  std::vector<engine::Rigidbody*> bodies;

  explicit Shelter(int bodyCount) {
    platform::Log::SetConsole(false);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-40.0f, 40.0f);
    auto box = [&](const char* name, Vector3 at, Vector3 size, bool trigger) {
      engine::GameObject& o = world->CreateGameObject(name);
      o.transform().localPosition = at;
      auto& c = o.AddComponent<engine::BoxCollider>();
      c.size = size;
      c.isTrigger = trigger;
    };
    box("Floor", {0, -0.5f, 0}, {100, 1, 100}, false);
    // Walls and furniture on a 2.5 m lattice, each at most 1.2 m across, so the bodies (placed
    // between them) start free, as in a built scene.
    auto cell = [](int i) { return -40.0f + 2.5f * static_cast<float>(i); };
    for (int i = 0; i < 999; ++i) {
      box("Wall", {cell(i % 32), 1.5f, cell(i / 32)},
          {0.2f + 0.25f * (i % 5), 3, 0.2f + 0.25f * (i % 4)}, false);
    }
    for (int i = 0; i < 20; ++i) box("Zone", {across(random), 1, across(random)}, {3, 2, 3}, true);
    for (int i = 0; i < bodyCount; ++i) {
      engine::GameObject& o = world->CreateGameObject("Body");
      // One body per gap between walls, some dropped from a little height.
      o.transform().localPosition = {cell(i % 20) + 1.25f, 0.5f + 0.3f * static_cast<float>(i % 3),
                                     cell(i / 20) + 1.25f};
      auto& rb = o.AddComponent<engine::Rigidbody>();
      if (i % 2 == 0) {
        o.AddComponent<engine::BoxCollider>().size = {0.6f, 0.6f, 0.6f};
      } else {
        o.AddComponent<engine::SphereCollider>().radius = 0.3f;
      }
      bodies.push_back(&rb);
    }
    Physics().FixedStep(0.02);
  }
  engine::PhysicsWorld& Physics() { return engine::PhysicsWorld::Of(*world); }
};

// Bodies as the game leaves them: settled ones fall asleep.
void BM_PhysicsStepSettled(benchmark::State& state) {
  Shelter shelter(static_cast<int>(state.range(0)));
  for (int i = 0; i < 200; ++i) shelter.Physics().FixedStep(0.02);
  for (auto _ : state) shelter.Physics().FixedStep(0.02);
}
BENCHMARK(BM_PhysicsStepSettled)->Arg(200)->Unit(benchmark::kMicrosecond);

// The worst case: every body awake and moving.
void BM_PhysicsStepAllAwake(benchmark::State& state) {
  Shelter shelter(static_cast<int>(state.range(0)));
  std::mt19937 random(3);
  std::uniform_real_distribution<float> push(-2.0f, 2.0f);
  for (auto _ : state) {
    state.PauseTiming();
    for (engine::Rigidbody* body : shelter.bodies) {
      body->SetVelocity({push(random), 0, push(random)});
    }
    state.ResumeTiming();
    shelter.Physics().FixedStep(0.02);
  }
}
BENCHMARK(BM_PhysicsStepAllAwake)->Arg(200)->Unit(benchmark::kMicrosecond);

// 10,000 ray tests per iteration, from head height in random directions (items = rays).
void BM_Raycast10k(benchmark::State& state) {
  Shelter shelter(200);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-40.0f, 40.0f);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  struct Cast {
    Vector3 origin;
    Vector3 direction;
  };
  std::vector<Cast> casts(10000);
  for (Cast& c : casts) {
    c.origin = {across(random), 1.6f, across(random)};
    c.direction = {unit(random), unit(random) * 0.3f, unit(random)};
  }
  engine::PhysicsWorld& physics = shelter.Physics();
  int hits = 0;
  for (auto _ : state) {
    for (const Cast& c : casts) {
      engine::RaycastHit hit;
      hits += physics.Raycast(c.origin, c.direction, 10.0f, engine::LayerMask::kAll,
                              engine::QueryTriggerInteraction::Collide, &hit);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(casts.size()));
}
BENCHMARK(BM_Raycast10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
