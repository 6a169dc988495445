// Level 7: the food and the water wait on a shelf in front of the office cupboard; the cupboard
// lights up as the player walks into the office (the first time), and the trail leads on to the
// dogs once one of them is in hand. Luna, in the first dog cage place, walks to each bowl as it
// is filled; the cage place's stats complete the level five seconds after she has eaten and
// drunk.
#include "animals/DogCageHandler.h"
#include "flow/GameManager.h"
#include "flow/TutorialPathWays.h"
#include "scenes/gameplay/FeedingKit.h"
#include "scenes/gameplay/SceneWiring.h"
#include "scenes/gameplay/ZoneEvent.h"
#include "scenes/levels/LevelBuilders.h"

namespace shelter {

namespace {

using namespace colours;
using place::kFloor;

constexpr int kLevel = 7;
constexpr float kShelfTop = kFloor + 0.83f;

// Level 7: the food and the water wait on the cupboard's shelf; the cupboard lights up as the
// player walks into the office (the first time), the trail leads on to the dogs once one of them
// is in hand.
FeedingKit::Supplies BuildCupboardSupplies(SceneWiring& w, Transform& cupboard) {
  Transform& level = *w.levelRoots[kLevel];
  const Vector3 front = cupboard.position() + Vector3(0.7f, 0.0f, 0.0f);
  ShelterProps::ShowModel(
      ShelterProps::Shape(&level, "CupboardShelf", Vector3(front.x, kShelfTop - 0.03f, front.z),
                          Vector3(0.6f, 0.06f, 1.8f), kWood),
      "supply_table", Vector3(front.x, kFloor, front.z));
  const float y = kShelfTop + FeedingKit::kContainerSize.y / 2.0f;
  FeedingKit::Supplies s;
  s.food = &FeedingKit::Container(level, "Food", Vector3(front.x, y, front.z - 0.5f),
                                  eInventoryItems::FOOD, kFood, "Pick up the dog food");
  s.water = &FeedingKit::Container(level, "Water", Vector3(front.x, y, front.z + 0.5f),
                                   eInventoryItems::WATER, kWater, "Pick up the water");

  const Vector3 shelfFloor(front.x + 1.2f, kFloor, front.z);
  FeedingKit::TrailAlong(level, "ToCupboard",
                         {Vector3(-4.0f, kFloor, 11.0f), FeedingKit::kOfficeDoor, shelfFloor},
                         true);
  GameObject& onward = FeedingKit::TrailAlong(
      level, "ToDogCages",
      {FeedingKit::kOfficeDoor, FeedingKit::kDogDoor, FeedingKit::kRoomAApproach}, false);
  FeedingKit::ShowOn(s.food->pickUpEvent, onward, true);
  FeedingKit::ShowOn(s.water->pickUpEvent, onward, true);
  Bind(ShelterProps::Zone(&level, "CupboardHint", Vector3(-13.5f, kFloor + 1.0f, 11.0f),
                          Vector3(2.0f, 2.0f, 3.0f))
           .AddComponent<ZoneEvent>()
           .onEnter,
       *w.tutorial, &TutorialPathWays::ShowCuboard);
  return s;
}

}  // namespace

void BuildLevel7(SceneWiring& w) {
  FeedingKit::BringLuna(w, *w.levelRoots[kLevel], BuildCupboardSupplies(w, *w.cupboard));
}

}  // namespace shelter
