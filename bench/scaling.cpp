// The play scene as the shelter grows: "GameplayScene" at level 3 with 10 to 10,000 more cage
// places, each holding an animal. Targets, per animal and frame: at most 10 ns for the needs
// (the decay timer of an occupied place, its stored key read each physics step) and at most
// 5 us with the animal walking (its arrival checks and log line, the navigation crowd, its body).
//
// - Needs/N: N occupied cage places, built as the scene builds the dog block's (stats panel
//   shown), no animal walking. The new wing is switched off and on in turns of 120 frames:
//   `needs_ns` = (mean frame with it on - with it off) / N is what the occupied places' needs
//   cost, measured in the same minute, so a busy machine's drift does not swamp the microsecond
//   of ten places; `per_animal_ns` = (mean frame with it on - the frame before it was built) / N
//   adds what the places cost merely by being there (switched-off components stay in the
//   engine's call lists).
// - Walking/N: the same places, and N dogs that keep walking: whoever stands idle is sent to the
//   first dog cage place's food bowl (the game sends every animal to that place's bowls), eats,
//   walks back to the resting spot and is sent again. The bowl and the resting spot are moved out
//   onto the road, which the benchmark makes walkable (the game's mesh ends at the gate), so there
//   is room for ten thousand dogs. `per_animal_ns` = (mean frame - the frame before the places and
//   dogs came) / N.
//
// scripts/plot-scaling runs this and draws docs/images/scaling.png.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "PlayWorld.h"
#include "animals/AnimalStatsHandler.h"
#include "animals/Animal_Physics.h"
#include "animals/DogCageHandler.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSystem.h"
#include "flow/GameManager.h"
#include "scenes/gameplay/CageBlocks.h"
#include "scenes/gameplay/ShelterProps.h"

namespace {

using bench::kFrame;
using engine::Vector3;
using shelter::Animal_Physics;
using shelter::AnimalStatsHandler;

constexpr float kFloor = shelter::ShelterProps::kFloorY;
// The road and the verge north of the gate: open floor, 120 m by 62 m.
constexpr float kOpenWest = -56.0f, kOpenEast = 56.0f, kOpenSouth = 34.0f, kOpenNorth = 90.0f;

double MeanFrameSeconds(engine::World& world, int frames) {
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / frames;
}

// The play scene at level 3 a second after it opened, and what the benchmark added to it.
struct GrownShelter {
  explicit GrownShelter(int count, bool walking) : route(3) {
    route.Play({"frames 60"});
    baseline = MeanFrameSeconds(world(), 600);
    AddPlaces(count);
    if (walking) AddWalkingDogs(count);
    for (int i = 0; i < 10; ++i) world().Step(kFrame);
  }

  engine::World& world() { return route.play.world; }

  // The places of a new wing, built while dormant as the scene builds its blocks, then woken.
  void AddPlaces(int count) {
    platform::PrefStore& prefs = world().prefs();
    for (int i = 0; i < count; ++i) {
      const std::string name = "WingCage_" + std::to_string(i);
      prefs.SetInt(name + "HasAnimal", 1);
      for (const char* need :
           {"_MoodValue", "_HungerValue", "_ThirstValue", "_CleanValue", "_HealthValue"}) {
        prefs.SetInt(name + need, 80);
      }
    }
    const engine::Prefab wing{"Wing", [count]() -> engine::GameObject& {
                                engine::GameObject& root = engine::CreateGameObject("Wing");
                                for (int i = 0; i < count; ++i) {
                                  const Vector3 at(-200.0f - 6.0f * float(i % 100), kFloor,
                                                   6.0f * float(i / 100));
                                  shelter::CageBlocks::CagePlace(
                                      root.transform(), "WingCage_" + std::to_string(i), at, "Dog");
                                }
                                return root;
                              }};
    wingRoot = &engine::Instantiate(wing);
  }

  // Dogs on a grid over the open floor; the first place's bowl and resting spot at its ends.
  void AddWalkingDogs(int count) {
    for (const char* ground : {"Shelter/Floors/Road", "Shelter/Floors/Verge"}) {
      world().Find(ground)->AddComponent<engine::NavMeshModifier>(engine::NavMeshArea::Walkable);
    }
    if (!world().GetOrAddSystem<engine::NavMeshSystem>().Rebuild()) {
      throw std::runtime_error("no navigation mesh over the road");
    }
    AnimalStatsHandler& first = FirstPlace();
    first.FoodPosition->SetPosition({kOpenWest + 4.0f, kFloor, 62.0f});
    first.RestPosition->SetPosition({kOpenEast - 4.0f, kFloor, 62.0f});
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 2.0)));
    const int rows = (count + columns - 1) / columns;
    const float dx = (kOpenEast - kOpenWest) / float(columns + 1);
    const float dz = (kOpenNorth - kOpenSouth) / float(rows + 1);
    const engine::Prefab pack{"Pack", [&]() -> engine::GameObject& {
                                engine::GameObject& root = engine::CreateGameObject("Pack");
                                for (int i = 0; i < count; ++i) {
                                  const Vector3 at(kOpenWest + dx * float(i % columns + 1), kFloor,
                                                   kOpenSouth + dz * float(i / columns + 1));
                                  engine::GameObject& dog = shelter::ShelterProps::Animal(
                                      &root.transform(), "Dog_" + std::to_string(i), "Dog", at,
                                      {0.6f, 0.4f, 0.25f, 1.0f});
                                  auto& agent = dog.AddComponent<engine::NavMeshAgent>();
                                  agent.speed = 1.5f;
                                  agent.radius = 0.3f;
                                  Animal_Physics& behaviour = *dog.GetComponent<Animal_Physics>();
                                  behaviour.agent = agent;
                                  dogs.push_back(behaviour);
                                }
                                return root;
                              }};
    engine::Instantiate(pack);
  }

  static AnimalStatsHandler& FirstPlace() {
    return *shelter::GameManager::instance->dogCageHandler->DogCage_0
                ->GetComponent<AnimalStatsHandler>();
  }

  // Sends every dog standing idle (sitting at rest, or never sent) to the food bowl again. Only
  // food is served, so the first place is never both fed and watered and the level never ends.
  void KeepWalking() {
    for (const engine::Ref<Animal_Physics>& dog : dogs) {
      if (dog->canCheckFoodPathStatus || dog->canCheckRestPathStatus ||
          dog->animator->GetBool(Animal_Physics::kCanEat)) {
        continue;
      }
      FirstPlace().hungerValue = 50;
      dog->CheckForHunger();
    }
  }

  bench::RoutePlay route;
  double baseline = 0.0;
  engine::GameObject* wingRoot = nullptr;
  std::vector<engine::Ref<Animal_Physics>> dogs;
};

void Report(benchmark::State& state, const GrownShelter& shelter, double seconds, long frames) {
  const double mean = seconds / double(frames);
  const double count = double(state.range(0));
  state.counters["frame_us"] = mean * 1e6;
  state.counters["baseline_us"] = shelter.baseline * 1e6;
  state.counters["per_animal_ns"] = (mean - shelter.baseline) / count * 1e9;
}

void BM_Needs(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  GrownShelter shelter(count, false);
  constexpr int kTurn = 120;
  const auto turn = [&shelter](bool wingOn) {
    shelter.wingRoot->SetActive(wingOn);
    for (int i = 0; i < 5; ++i) shelter.world().Step(kFrame);  // past the switch's own frame
    return MeanFrameSeconds(shelter.world(), kTurn);
  };
  double with = 0.0, without = 0.0;
  long turns = 0;
  for (auto _ : state) {
    const double on = turn(true);
    without += turn(false);
    with += on;
    ++turns;
    state.SetIterationTime(on);
  }
  shelter.wingRoot->SetActive(true);
  const double on = with / double(turns), off = without / double(turns);
  state.counters["frame_us"] = on * 1e6;
  state.counters["wing_off_us"] = off * 1e6;
  state.counters["baseline_us"] = shelter.baseline * 1e6;
  state.counters["needs_ns"] = (on - off) / double(count) * 1e9;
  state.counters["per_animal_ns"] = (on - shelter.baseline) / double(count) * 1e9;
}
BENCHMARK(BM_Needs)->RangeMultiplier(10)->Range(10, 10000)->Iterations(40)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

void BM_Walking(benchmark::State& state) {
  GrownShelter shelter(static_cast<int>(state.range(0)), true);
  double seconds = 0.0;
  long frames = 0, walking = 0;
  for (auto _ : state) {
    shelter.KeepWalking();
    const auto started = std::chrono::steady_clock::now();
    shelter.world().Step(kFrame);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++frames;
    state.PauseTiming();
    for (const engine::Ref<Animal_Physics>& dog : shelter.dogs) {
      walking += dog->animator->GetBool(Animal_Physics::kCanWalk) ? 1 : 0;
    }
    state.ResumeTiming();
  }
  Report(state, shelter, seconds, frames);
  state.counters["walking_share"] = double(walking) / (double(frames) * double(state.range(0)));
}
BENCHMARK(BM_Walking)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->MinTime(3.0)  // several frames of ten thousand dogs, each sent again now and then
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
