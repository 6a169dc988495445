#include "scenes/gameplay/DogFeeding.h"

#include <string>

#include "animals/AnimalStatsHandler.h"
#include "animals/Animal_Physics.h"
#include "animals/DogCageHandler.h"
#include "engine/nav/NavMeshAgent.h"
#include "flow/GameManager.h"
#include "flow/TutorialPathWays.h"
#include "interaction/RovaInteractableInventoryScript.h"
#include "scenes/gameplay/CageBlocks.h"
#include "scenes/gameplay/DogShowEvent.h"
#include "scenes/gameplay/ZoneEvent.h"

namespace shelter {

namespace {

using namespace colours;
using place::kFloor;

constexpr int kLevelDroneFood = 3;
constexpr int kLevelCupboard = 7;

// Where the drone drops level 3's food box, by the yard's medical-box marker, and where the box
// is opened: room A, clear of the way from the hall to the bowls.
constexpr Vector3 kFoodDrop{3.0f, kFloor, 22.0f};
constexpr Vector3 kBoxPlace{21.0f, kFloor + 0.2f, -6.3f};
constexpr Vector3 kBoxSize{0.6f, 0.4f, 0.5f};
// The containers stand on the opened box, and on the shelf in front of the office cupboard.
constexpr Vector3 kContainerSize{0.28f, 0.45f, 0.22f};
constexpr float kOnTheBox = 0.435f;  // above the box's centre: its top, a centimetre clear
constexpr float kShelfTop = kFloor + 0.83f;
// The ways the trails show.
constexpr Vector3 kOfficeDoor{-12.0f, kFloor, 11.0f};
constexpr Vector3 kDogDoor{12.0f, kFloor, -1.0f};
constexpr Vector3 kRoomAApproach{18.5f, kFloor, -7.0f};

constexpr glm::vec4 kGoldenDog{0.85f, 0.68f, 0.38f, 1.0f};
constexpr glm::vec4 kKibble{0.55f, 0.33f, 0.15f, 1.0f};
constexpr glm::vec4 kBowlWater{0.55f, 0.80f, 1.0f, 1.0f};
constexpr glm::vec4 kBoxCardboard{0.78f, 0.60f, 0.38f, 1.0f};

void ShowOn(UiEvent<>& event, GameObject& object, bool shown) {
  Ref<GameObject> ref(object);
  event.AddListener([ref, shown] { ref->SetActive(shown); });
}

// A trail along `points`, one footstep segment per leg, shown or hidden as one object.
GameObject& TrailAlong(Transform& parent, const std::string& name,
                       std::initializer_list<Vector3> points, bool shown) {
  GameObject& trail = CreateGameObject(name, &parent);
  const Vector3* from = nullptr;
  int leg = 0;
  for (const Vector3& to : points) {
    if (from != nullptr) {
      ShelterProps::Trail(&trail.transform(), "Leg" + std::to_string(leg++), *from, to, true);
    }
    from = &to;
  }
  trail.SetActive(shown);
  return trail;
}

// A food or water container: carried in the hand; an inventory item only once it has been
// emptied into its bowl, so the put-in-inventory button cannot stow a full one out of reach.
RovaInteractablePickupScript& Container(Transform& parent, const std::string& name,
                                        Vector3 position, eInventoryItems kind, glm::vec4 color,
                                        const std::string& hint) {
  auto& pickup = ShelterProps::Pickup(&parent, name, position, kContainerSize, color, hint);
  pickup.putBackEventRepeat = eEventRepeatMode::ONCE;
  auto& item = pickup.gameObject().AddComponent<RovaInteractableInventoryScript>();
  item.inventoryItemType = kind;
  item.stackable = true;
  item.SetEnabled(false);
  return pickup;
}

// Luna in her cage place on one feeding level: lying on her bed, walking only when sent.
Animal_Physics& Luna(Transform& level, AnimalStatsHandler& place) {
  const Vector3 rest = place.RestPosition->position();
  GameObject& dog = ShelterProps::Animal(&level, "Luna", "Dog", rest, kGoldenDog,
                                         place.RestPosition->eulerAngles().y);
  auto& agent = dog.AddComponent<NavMeshAgent>();
  agent.speed = 1.5f;
  agent.radius = 0.3f;
  auto& behaviour = *dog.GetComponent<Animal_Physics>();
  behaviour.agent = agent;
  behaviour.animator->SetBool(Animal_Physics::kCanSit, true);
  // The level brings her in: the place receives her with needs drawn afresh.
  CageBlocks::BindMoveIn(dog.AddComponent<DogShowEvent>().onShown, place);
  return behaviour;
}

struct Bowls {
  GameObject* foodFilling = nullptr;
  GameObject* waterFilling = nullptr;
  RovaPutBackScript* food = nullptr;
  RovaPutBackScript* water = nullptr;
};

// The first cage place's bowls: Luna's food and water triggers are where a container goes down.
Bowls BuildBowls(DogCageHandler& handler) {
  Transform& cage = *handler.DogCage_0;
  const auto bowl = [&](GameObject& trigger, const char* filling, glm::vec4 color, const char* hint,
                        GameObject*& shown, RovaPutBackScript*& place) {
    const Vector3 at = trigger.transform().position();
    GameObject& inside =
        ShelterProps::Shape(&cage, filling, Vector3(at.x, kFloor + 0.16f, at.z),
                            Vector3(0.34f, 0.03f, 0.34f), color, Primitive::Cylinder);
    inside.SetActive(false);
    shown = &inside;
    place = &trigger.AddComponent<RovaPutBackScript>();
    place->interactionText = hint;
  };
  Bowls bowls;
  bowl(*handler.Food_Luna_Trigger, "FoodFilling", kKibble, "Fill the food bowl", bowls.foodFilling,
       bowls.food);
  bowl(*handler.Water_Luna_Trigger, "WaterFilling", kBowlWater, "Fill the water bowl",
       bowls.waterFilling, bowls.water);
  return bowls;
}

// Emptying a container into its bowl: the bowl shows it, the container may now be stowed (the
// fill's put-in-inventory press stows it on the next frame) and the dog is sent to the bowl.
void BindFill(RovaInteractablePickupScript& container, GameObject& filling, GameManager& gm,
              void (GameManager::*fill)(), Animal_Physics& dog, void (Animal_Physics::*check)()) {
  ShowOn(container.putBackEvent, filling, true);
  Ref<RovaInteractableInventoryScript> item(
      *container.gameObject().GetComponent<RovaInteractableInventoryScript>());
  container.putBackEvent.AddListener([item] { item->SetEnabled(true); });
  Bind(container.putBackEvent, gm, fill);
  Bind(container.putBackEvent, dog, check);
}

struct Supplies {
  RovaInteractablePickupScript* food = nullptr;
  RovaInteractablePickupScript* water = nullptr;
};

void BindSupplies(const Supplies& s, const Bowls& bowls, GameManager& gm, Animal_Physics& dog) {
  BindFill(*s.food, *bowls.foodFilling, gm, &GameManager::FillFood, dog,
           &Animal_Physics::CheckForHunger);
  BindFill(*s.water, *bowls.waterFilling, gm, &GameManager::FillWater, dog,
           &Animal_Physics::CheckForThirst);
}

// Level 3: the food box the drone brings holds a bag of food and a jug of water. Carried into
// room A and put down, it opens.
Supplies BuildDroneFood(SceneWiring& w) {
  GameManager& gm = *w.gm;
  Transform& level = *w.levelRoots[kLevelDroneFood];
  GameObject& marker = ShelterProps::Shape(
      w.content, "PickFood", kFoodDrop + Vector3(0.0f, 0.01f, 0.0f), Vector3(1.6f, 0.02f, 1.6f),
      glm::vec4(0.95f, 0.7f, 0.2f, 0.5f), Primitive::Cylinder);
  marker.SetActive(false);
  gm.PickFood = marker;
  auto& box = ShelterProps::Pickup(w.content, "FoodBox", kFoodDrop + Vector3(0.0f, 0.2f, 0.0f),
                                   kBoxSize, kBoxCardboard, "Pick up the food box");
  box.gameObject().SetActive(false);
  gm.FoodBox = box.gameObject();

  GameObject& trail = TrailAlong(level, "ToDogCages", {kFoodDrop, kDogDoor, kRoomAApproach}, false);
  box.pickUpEventRepeat = eEventRepeatMode::ONCE;
  ShowOn(box.pickUpEvent, marker, false);
  ShowOn(box.pickUpEvent, trail, true);

  ShelterProps::PutBack(&level, "FoodBoxPlace", kBoxPlace, box.gameObject(),
                        "Open the food box here");
  Supplies s;
  s.food = &Container(level, "Food", kBoxPlace + Vector3(0.0f, kOnTheBox, -0.12f),
                      eInventoryItems::FOOD, kFood, "Pick up the dog food");
  s.water = &Container(level, "Water", kBoxPlace + Vector3(0.0f, kOnTheBox, 0.12f),
                       eInventoryItems::WATER, kWater, "Pick up the water");
  box.putBackEventRepeat = eEventRepeatMode::ONCE;
  for (RovaInteractablePickupScript* c : {s.food, s.water}) {
    c->gameObject().SetActive(false);
    ShowOn(box.putBackEvent, c->gameObject(), true);
  }
  return s;
}

// Level 7: the food and the water wait on the cupboard's shelf; the cupboard lights up as the
// player walks into the office (the first time), the trail leads on to the dogs once one of them
// is in hand.
Supplies BuildCupboardSupplies(SceneWiring& w, Transform& cupboard) {
  Transform& level = *w.levelRoots[kLevelCupboard];
  const Vector3 front = cupboard.position() + Vector3(0.7f, 0.0f, 0.0f);
  ShelterProps::Shape(&level, "CupboardShelf", Vector3(front.x, kShelfTop - 0.03f, front.z),
                      Vector3(0.6f, 0.06f, 1.8f), kWood);
  const float y = kShelfTop + kContainerSize.y / 2.0f;
  Supplies s;
  s.food = &Container(level, "Food", Vector3(front.x, y, front.z - 0.5f), eInventoryItems::FOOD,
                      kFood, "Pick up the dog food");
  s.water = &Container(level, "Water", Vector3(front.x, y, front.z + 0.5f), eInventoryItems::WATER,
                       kWater, "Pick up the water");

  const Vector3 shelfFloor(front.x + 1.2f, kFloor, front.z);
  TrailAlong(level, "ToCupboard", {Vector3(-4.0f, kFloor, 11.0f), kOfficeDoor, shelfFloor}, true);
  GameObject& onward =
      TrailAlong(level, "ToDogCages", {kOfficeDoor, kDogDoor, kRoomAApproach}, false);
  ShowOn(s.food->pickUpEvent, onward, true);
  ShowOn(s.water->pickUpEvent, onward, true);
  Bind(ShelterProps::Zone(&level, "CupboardHint", Vector3(-13.5f, kFloor + 1.0f, 11.0f),
                          Vector3(2.0f, 2.0f, 3.0f))
           .AddComponent<ZoneEvent>()
           .onEnter,
       *w.tutorial, &TutorialPathWays::ShowCuboard);
  return s;
}

}  // namespace

void DogFeeding::Build(SceneWiring& w, Transform& cupboard) {
  GameManager& gm = *w.gm;
  DogCageHandler& handler = *gm.dogCageHandler;
  AnimalStatsHandler& place = *handler.DogCage_0->GetComponent<AnimalStatsHandler>();
  const Bowls bowls = BuildBowls(handler);

  const Supplies drone = BuildDroneFood(w);
  BindSupplies(drone, bowls, gm, Luna(*w.levelRoots[kLevelDroneFood], place));
  const Supplies shelf = BuildCupboardSupplies(w, cupboard);
  BindSupplies(shelf, bowls, gm, Luna(*w.levelRoots[kLevelCupboard], place));

  // Both levels' containers fit the bowls: they share their names.
  bowls.food->myPickupObject = drone.food->gameObject();
  bowls.water->myPickupObject = drone.water->gameObject();
}

}  // namespace shelter
