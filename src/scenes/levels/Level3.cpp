// Level 3: the food box the drone brings holds a bag of food and a jug of water; carried into
// room A and put down, it opens. Luna, in the first dog cage place, walks to each bowl as it is
// filled; the cage place's stats complete the level five seconds after she has eaten and drunk.
#include "animals/DogCageHandler.h"
#include "flow/GameManager.h"
#include "scenes/gameplay/FeedingKit.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {

using namespace colours;
using place::kFloor;

constexpr int kLevel = 3;
// Where the drone drops the food box, by the yard's medical-box marker, and where the box is
// opened: room A, clear of the way from the hall to the bowls.
constexpr Vector3 kFoodDrop{3.0f, kFloor, 22.0f};
constexpr Vector3 kBoxPlace{21.0f, kFloor + 0.2f, -6.3f};
constexpr Vector3 kBoxSize{0.6f, 0.4f, 0.5f};
// The containers stand on the opened box.
constexpr float kOnTheBox = 0.435f;  // above the box's centre: its top, a centimetre clear
constexpr glm::vec4 kBoxCardboard{0.78f, 0.60f, 0.38f, 1.0f};

// Level 3: the food box the drone brings holds a bag of food and a jug of water. Carried into
// room A and put down, it opens.
FeedingKit::Supplies BuildDroneFood(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform& level = *w.levelRoots[kLevel];
  GameObject& marker = ShelterProps::Shape(
      w.content, "PickFood", kFoodDrop + Vector3(0.0f, 0.01f, 0.0f), Vector3(1.6f, 0.02f, 1.6f),
      glm::vec4(0.95f, 0.7f, 0.2f, 0.5f), Primitive::Cylinder);
  marker.SetActive(false);
  gm.PickFood = marker;
  auto& box = ShelterProps::Pickup(w.content, "FoodBox", kFoodDrop + Vector3(0.0f, 0.2f, 0.0f),
                                   kBoxSize, kBoxCardboard, "Pick up the food box");
  ShelterProps::ShowModel(box.gameObject(), "food_box", kFoodDrop + Vector3(0.0f, 0.2f, 0.0f));
  box.gameObject().SetActive(false);
  gm.FoodBox = box.gameObject();

  GameObject& trail = FeedingKit::TrailAlong(
      level, "ToDogCages", {kFoodDrop, FeedingKit::kDogDoor, FeedingKit::kRoomAApproach}, false);
  box.pickUpEventRepeat = eEventRepeatMode::ONCE;
  FeedingKit::ShowOn(box.pickUpEvent, marker, false);
  FeedingKit::ShowOn(box.pickUpEvent, trail, true);

  ShelterProps::PutBack(&level, "FoodBoxPlace", kBoxPlace, box.gameObject(),
                        "Open the food box here");
  FeedingKit::Supplies s;
  s.food = &FeedingKit::Container(level, "Food", kBoxPlace + Vector3(0.0f, kOnTheBox, -0.12f),
                                  eInventoryItems::FOOD, kFood, "Pick up the dog food");
  s.water = &FeedingKit::Container(level, "Water", kBoxPlace + Vector3(0.0f, kOnTheBox, 0.12f),
                                   eInventoryItems::WATER, kWater, "Pick up the water");
  box.putBackEventRepeat = eEventRepeatMode::ONCE;
  for (RovaInteractablePickupScript* c : {s.food, s.water}) {
    c->gameObject().SetActive(false);
    FeedingKit::ShowOn(box.putBackEvent, c->gameObject(), true);
  }
  return s;
}

}  // namespace

void BuildLevel3(SceneWiring& w) {
  const FeedingKit::Supplies drone = BuildDroneFood(w);
  FeedingKit::BringLuna(w, *w.levelRoots[kLevel], drone);
  // The cupboard level's containers fit the bowls too: they share these names.
  w.bowls.food->myPickupObject = drone.food->gameObject();
  w.bowls.water->myPickupObject = drone.water->gameObject();
}

}  // namespace shelter
