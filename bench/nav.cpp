// Navigation costs: one crowd step per agent (100 and 1,000 agents criss-crossing a walled
// level), the same with every agent's remaining distance read as the animal scripts do each
// frame, and the mesh builds of the shelter-sized and a 100 m level.
//
// Targets: a crowd step of at most 5 us per agent; the shelter's mesh (60 m x 60 m, walls and
// furniture, floor at y = -8.11) built in under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Log.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshArea;
using engine::NavMeshSystem;
using engine::Vector3;

constexpr float kFloorY = -8.11f;

void Box(engine::World& world, const Vector3& center, const Vector3& size, NavMeshArea area) {
  engine::GameObject& object = world.CreateGameObject("Box");
  object.transform().localPosition = center;
  object.AddComponent<engine::BoxCollider>().size = size;
  object.AddComponent<engine::NavMeshModifier>(area);
}

void Wall(engine::World& world, float x0, float z0, float x1, float z1) {
  const Vector3 center{(x0 + x1) / 2, kFloorY + 1.25f, (z0 + z1) / 2};
  Box(world, center, {std::max(x1 - x0, 0.2f), 2.5f, std::max(z1 - z0, 0.2f)},
      NavMeshArea::Obstacle);
}

// A square level `size` metres across: outer walls, rooms of `room` metres with a 1.6 m doorway
// in every inner wall, and four pieces of furniture (cages, tables, shelves) per room.
void BuildLevel(engine::World& world, float size, float room) {
  const float half = size / 2;
  Box(world, {0, kFloorY - 0.1f, 0}, {size, 0.2f, size}, NavMeshArea::Walkable);
  Wall(world, -half, -half, half, -half);
  Wall(world, -half, half, half, half);
  Wall(world, -half, -half, -half, half);
  Wall(world, half, -half, half, half);
  const int rooms = static_cast<int>(size / room);
  constexpr float kDoor = 1.6f;
  for (int line = 1; line < rooms; ++line) {
    const float at = -half + line * room;
    for (int cell = 0; cell < rooms; ++cell) {
      const float from = -half + cell * room, mid = from + room / 2, to = from + room;
      Wall(world, at, from, at, mid - kDoor / 2);  // wall along z with its doorway
      Wall(world, at, mid + kDoor / 2, at, to);
      Wall(world, from, at, mid - kDoor / 2, at);  // wall along x with its doorway
      Wall(world, mid + kDoor / 2, at, to, at);
    }
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> offset(-room / 2 + 2.0f, room / 2 - 2.0f);
  std::uniform_real_distribution<float> extent(0.6f, 1.8f);
  for (int i = 0; i < rooms; ++i) {
    for (int j = 0; j < rooms; ++j) {
      const float cx = -half + (i + 0.5f) * room, cz = -half + (j + 0.5f) * room;
      for (int k = 0; k < 4; ++k) {
        const float height = extent(random);
        Box(world, {cx + offset(random), kFloorY + height / 2, cz + offset(random)},
            {extent(random), height, extent(random)}, NavMeshArea::Obstacle);
      }
    }
  }
}

// A world with a built level, the log kept off the console.
struct Level {
  explicit Level(float size, float room = 10.0f) : world(std::make_unique<engine::World>()) {
    platform::Log::SetConsole(false);
    BuildLevel(*world, size, room);
    nav = &world->GetOrAddSystem<NavMeshSystem>();
    nav->Rebuild();
  }
  ~Level() {
    world.reset();
    platform::Log::SetConsole(true);
  }
  std::unique_ptr<engine::World> world;
  NavMeshSystem* nav = nullptr;
};

void BM_NavMeshBuild(benchmark::State& state) {
  Level level(static_cast<float>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(level.nav->Rebuild());
  state.counters["polygons"] = level.nav->navMesh()->polygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);

// Agents spread over the 100 m level, each walking to a random point and on to another once
// there, so the crowd keeps moving through the doorways.
struct Crowd {
  explicit Crowd(int count) : level(100.0f), random(11) {
    std::uniform_real_distribution<float> coordinate(-48.0f, 48.0f);
    const auto onMesh = [&] {
      for (;;) {
        if (auto p = level.nav->SamplePosition({coordinate(random), kFloorY, coordinate(random)},
                                               0.5f)) {
          return *p;
        }
      }
    };
    next = [this, onMesh] { return onMesh(); };
    for (int i = 0; i < count; ++i) {
      engine::GameObject& object = level.world->CreateGameObject("Agent " + std::to_string(i));
      object.transform().localPosition = onMesh();
      NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
      agent.SetDestination(onMesh());
      agents.push_back(&agent);
    }
  }
  void Retarget() {
    for (NavMeshAgent* agent : agents) {
      if (agent->remainingDistance() == 0.0f || std::isinf(agent->remainingDistance())) {
        agent->SetDestination(next());
      }
    }
  }
  Level level;
  std::mt19937 random;
  std::function<Vector3()> next;
  std::vector<NavMeshAgent*> agents;
};

void RunCrowd(benchmark::State& state, bool readRemaining) {
  Crowd crowd(static_cast<int>(state.range(0)));
  int frame = 0;
  for (auto _ : state) {
    crowd.level.nav->Advance(1.0f / 60.0f);
    if (readRemaining) {
      float sum = 0.0f;
      for (const NavMeshAgent* agent : crowd.agents) sum += agent->remainingDistance();
      benchmark::DoNotOptimize(sum);
    }
    if (++frame % 60 == 0) {
      state.PauseTiming();
      crowd.Retarget();
      state.ResumeTiming();
    }
  }
  const double agents = static_cast<double>(crowd.agents.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * agents));
  // Seconds per agent and step (printed with its SI prefix, e.g. 3.8us).
  state.counters["per_agent"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * agents,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CrowdUpdate(benchmark::State& state) { RunCrowd(state, false); }
void BM_CrowdUpdateAndRemainingDistance(benchmark::State& state) { RunCrowd(state, true); }
BENCHMARK(BM_CrowdUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdUpdateAndRemainingDistance)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
