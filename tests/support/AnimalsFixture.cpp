/*
 * Builds a small scene with a level director, a cage place and a dog that moves over a navigation
 * mesh. Director comes first, because DogBlock and Unfreeze work through the director it stores.
 * DogBlock also needs a place from CagePlace, and BuildNavMesh is of use once Dog has laid its
 * walkable floor. Completions and Unfreeze serve tests that reach the end of a level: one counts
 * the events sent, the other lets the game run on.
 */
#include "support/AnimalsFixture.h"

#include <algorithm>

#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"

namespace shelter::test {

GameManager& AnimalsFixture::Director(int level) {
  GameManager& made = MakeDirector(level);
  // The panel and the mode names are set before the services are made, because the director's
  // first frame runs there.
  made.CompletePenal = Make("CompletePenal", false);
  made.chillMode = "chill";
  made.happyMode = "happy";
  made.sadMode = "sad";
  made.frustratedMode = "frustrated";
  MakeServices();  // steps the frame in which the director starts, too
  director = made;
  return made;
}

AnimalStatsHandler& AnimalsFixture::CagePlace(const std::string& name) {
  // Inactive until all fields are set, so the handler does not start on a half-filled place.
  GameObject& object = Make(name, false);
  AnimalStatsHandler& place = object.AddComponent<AnimalStatsHandler>();
  GameObject& panel = MakeUi(name + " panel", true, &object.transform());
  place.statsCanvas = panel;
  place.moodIcon = MakeUi("moodIcon", true, &panel.transform()).AddComponent<Image>();
  // Each fill gets an image of its own, so a change to one bar cannot show up in another.
  for (Ref<Image> AnimalStatsHandler::*fill :
       {&AnimalStatsHandler::moodFill, &AnimalStatsHandler::hungerFill,
        &AnimalStatsHandler::thirstFill, &AnimalStatsHandler::cleanFill,
        &AnimalStatsHandler::healthFill}) {
    place.*fill = MakeUi("fill", true, &panel.transform()).AddComponent<Image>();
  }
  place.FoodPosition = Make("FoodPosition", true, &object.transform()).transform();
  place.WaterPosition = Make("WaterPosition", true, &object.transform()).transform();
  place.RestPosition = Make("RestPosition", true, &object.transform()).transform();
  place.Good_r = kGood.r, place.Good_g = kGood.g, place.Good_b = kGood.b, place.Good_a = kGood.a;
  place.Medium_r = kMedium.r, place.Medium_g = kMedium.g, place.Medium_b = kMedium.b,
  place.Medium_a = kMedium.a;
  place.Bad_r = kBad.r, place.Bad_g = kBad.g, place.Bad_b = kBad.b, place.Bad_a = kBad.a;
  object.SetActive(true);
  return place;
}

DogCageHandler& AnimalsFixture::DogBlock(AnimalStatsHandler& place) {
  DogCageHandler& block = Make("DogCageHandler").AddComponent<DogCageHandler>();
  block.DogCage_0 = place.transform();
  director->dogCageHandler = block;
  return block;
}

Animal_Physics& AnimalsFixture::Dog(const Vector3& at) {
  GameObject& floor = Make("Floor");
  // The box is 0.2 high and centred 0.1 below kFloorY, so its top lies exactly at kFloorY.
  floor.transform().localPosition = {0.0f, kFloorY - 0.1f, 0.0f};
  floor.AddComponent<BoxCollider>().size = {20.0f, 0.2f, 20.0f};
  floor.AddComponent<NavMeshModifier>(NavMeshArea::Walkable);

  GameObject& dog = Make("Dog");
  dog.transform().localPosition = at;
  // A body of its own that neither falls nor touches the floor, so only the agent moves it.
  Rigidbody& body = dog.AddComponent<Rigidbody>();
  body.useGravity = false;
  body.isKinematic = true;
  BoxCollider& shape = dog.AddComponent<BoxCollider>();
  shape.size = Vector3(0.3f);
  // With the centre 0.5 up and a half height of 0.15, the box starts 0.35 above the dog's origin.
  shape.center = {0.0f, 0.5f, 0.0f};
  Animal_Physics& animal = dog.AddComponent<Animal_Physics>();
  animal.dogParent = dog;
  animal.agent = dog.AddComponent<NavMeshAgent>();
  animal.animator = dog.AddComponent<Animator>(std::initializer_list<std::string_view>{
      "CanWalk", "CanSit", "CanGetUp", "CanEat", "PickedUp", "IsDrinking", "ShakeOff"});
  return animal;
}

void AnimalsFixture::BuildNavMesh() {
  // A fatal check ends only this helper; the calling test carries on after a failed build.
  ASSERT_TRUE(world->GetOrAddSystem<NavMeshSystem>().Rebuild());
}

int AnimalsFixture::Completions() const {
  const std::vector<std::string> events = Events();
  return static_cast<int>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
    // Matches the prefix only, so completions of any level are counted.
    return e.starts_with("Level_Complete: ");
  }));
}

// Needs Director to have run, since the panel is reached through it.
void AnimalsFixture::Unfreeze() {
  Time::timeScale = 1.0;
  director->CompletePenal->SetActive(false);
}

}  // namespace shelter::test
