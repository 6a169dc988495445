// The animals' cost as the shelter grows. Targets: an occupied cage place's physics step (the
// decay timer and its store read) at most 0.5 us; an animal's per-frame arrival checks at most
// 2 us while walking (its remaining-distance log line included); and a whole frame of walking
// animals, navigation crowd included, at most 10 us per animal.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animals/AnimalStatsHandler.h"
#include "animals/Animal_Physics.h"
#include "animals/DogCageHandler.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"

namespace {

using namespace shelter;  // NOLINT(google-build-using-namespace): bench-local

constexpr float kFloorY = -8.11f;

struct Shelter {
  explicit Shelter(int places, int animals) : world(std::make_unique<World>()) {
    platform::Log::SetConsole(false);
    GameObject& directorObject = CreateGameObject("GameManager");
    director = directorObject.AddComponent<GameManager>();
    GameManager::instance = director;
    for (int i = 0; i < places; ++i) {
      AnimalStatsHandler& place = Place("DogCage_" + std::to_string(i));
      this->places.push_back(place);
    }
    if (animals > 0) Animals(animals);
    for (int i = 0; i < 10; ++i) world->Step(1.0 / 60.0);
  }

  AnimalStatsHandler& Place(const std::string& name) {
    world->prefs().SetInt(name + "HasAnimal", 1);
    world->prefs().SetInt(name + "_HungerValue", 80);
    world->prefs().SetInt(name + "_ThirstValue", 80);
    GameObject& object = CreateGameObject(name);
    object.SetActive(false);
    AnimalStatsHandler& place = object.AddComponent<AnimalStatsHandler>();
    place.statsCanvas = world->CreateGameObjectWith<RectTransform>("panel", &object.transform());
    place.moodIcon = place.statsCanvas->AddComponent<Image>();
    place.moodFill = place.hungerFill = place.thirstFill = place.cleanFill = place.healthFill =
        place.moodIcon;
    place.hungerReduceBy = place.thirstReduceBy = 1;
    for (auto point : {&AnimalStatsHandler::FoodPosition, &AnimalStatsHandler::WaterPosition,
                       &AnimalStatsHandler::RestPosition}) {
      place.*point = CreateGameObject("point", &object.transform()).transform();
    }
    object.SetActive(true);
    return place;
  }

  // Animals walking between the first cage place's bowl and resting spot on a 40 m floor.
  void Animals(int count) {
    GameObject& floor = CreateGameObject("Floor");
    floor.transform().localPosition = {0.0f, kFloorY - 0.1f, 0.0f};
    floor.AddComponent<BoxCollider>().size = {40.0f, 0.2f, 40.0f};
    floor.AddComponent<NavMeshModifier>(NavMeshArea::Walkable);
    AnimalStatsHandler& first = *places.front();
    first.FoodPosition->SetPosition({8.0f, kFloorY, 0.0f});
    first.WaterPosition->SetPosition({-8.0f, kFloorY, 0.0f});
    first.RestPosition->SetPosition({0.0f, kFloorY, 8.0f});
    DogCageHandler& block = CreateGameObject("DogCageHandler").AddComponent<DogCageHandler>();
    block.DogCage_0 = first.transform();
    director->dogCageHandler = block;
    for (int i = 0; i < count; ++i) {
      GameObject& dog = CreateGameObject("Dog " + std::to_string(i));
      const float angle = static_cast<float>(i) * 2.399f;
      const float radius = 3.0f + static_cast<float>(i % 12);
      dog.transform().localPosition = {std::cos(angle) * radius, kFloorY, std::sin(angle) * radius};
      Rigidbody& body = dog.AddComponent<Rigidbody>();
      body.useGravity = false;
      body.isKinematic = true;
      Animal_Physics& animal = dog.AddComponent<Animal_Physics>();
      animal.dogParent = dog;
      animal.agent = dog.AddComponent<NavMeshAgent>();
      animal.animator = dog.AddComponent<Animator>(
          std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanGetUp", "CanEat"});
      dogs.push_back(animal);
    }
    world->GetOrAddSystem<NavMeshSystem>().Rebuild();
  }

  // Sends every animal that sits at rest (or never left) to a bowl again, so all keep walking.
  void KeepWalking() {
    for (std::size_t i = 0; i < dogs.size(); ++i) {
      Animal_Physics& dog = *dogs[i];
      if (dog.canCheckFoodPathStatus || dog.canCheckWaterPathStatus || dog.canCheckRestPathStatus ||
          dog.animator->GetBool("CanEat")) {
        continue;
      }
      places.front()->hungerValue = places.front()->thirstValue = 50;
      (i % 2 == 0) ? dog.CheckForHunger() : dog.CheckForThirst();
    }
  }

  std::unique_ptr<World> world;
  Ref<GameManager> director;
  std::vector<Ref<AnimalStatsHandler>> places;
  std::vector<Ref<Animal_Physics>> dogs;
};

// One physics step of an occupied cage place: the decay timer and its store read.
void BM_CagePlaceStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Shelter shelter(count, 0);
  Time::deltaTime = Time::fixedDeltaTime;  // as inside a physics step
  for (auto _ : state) {
    for (const Ref<AnimalStatsHandler>& place : shelter.places) place->FixedUpdate();
  }
  state.counters["per_place"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_CagePlaceStep)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

// An animal's own per-frame work while walking to a bowl: the arrival checks and the log line.
void BM_WalkingAnimalChecks(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Shelter shelter(1, count);
  shelter.KeepWalking();
  shelter.world->Step(1.0 / 60.0);
  for (auto _ : state) {
    for (const Ref<Animal_Physics>& dog : shelter.dogs) dog->Update();
  }
  int walking = 0;
  for (const Ref<Animal_Physics>& dog : shelter.dogs) {
    walking += (dog->canCheckFoodPathStatus || dog->canCheckWaterPathStatus) ? 1 : 0;
  }
  state.counters["walking"] = walking;
  state.counters["per_animal"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkingAnimalChecks)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Whole frames of a shelter whose animals keep walking between bowls and rest, navigation
// included, per animal.
void BM_ShelterFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Shelter shelter(3, count);
  int walkingFrames = 0;
  for (auto _ : state) {
    shelter.KeepWalking();
    shelter.world->Step(1.0 / 60.0);
    for (const Ref<Animal_Physics>& dog : shelter.dogs) {
      walkingFrames += dog->animator->GetBool("CanWalk") ? 1 : 0;
    }
  }
  state.counters["walking_share"] =
      static_cast<double>(walkingFrames) / (static_cast<double>(state.iterations()) * count);
  state.counters["per_animal"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShelterFrame)->Arg(3)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
