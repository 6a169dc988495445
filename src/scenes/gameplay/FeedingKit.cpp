#include "scenes/gameplay/FeedingKit.h"

#include <string>

#include "animals/AnimalStatsHandler.h"
#include "animals/Animal_Physics.h"
#include "animals/DogCageHandler.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "flow/GameManager.h"
#include "interaction/RovaInteractableInventoryScript.h"
#include "scenes/gameplay/BowlFill.h"
#include "scenes/gameplay/CageBlocks.h"
#include "scenes/gameplay/DogShowEvent.h"

namespace shelter {

namespace {

using namespace colours;
using place::kFloor;

constexpr glm::vec4 kGoldenDog{0.85f, 0.68f, 0.38f, 1.0f};
constexpr glm::vec4 kKibble{0.55f, 0.33f, 0.15f, 1.0f};
constexpr glm::vec4 kBowlWater{0.55f, 0.80f, 1.0f, 1.0f};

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

// Emptying a container into its bowl: the bowl shows it, the container may now be stowed (the
// fill's put-in-inventory press stows it on the next frame) and the dog is sent to the bowl.
void BindFill(RovaInteractablePickupScript& container, GameObject& filling, GameManager& gm,
              void (GameManager::*fill)(), Animal_Physics& dog, void (Animal_Physics::*check)()) {
  FeedingKit::ShowOn(container.putBackEvent, filling, true);
  Ref<BowlFill> level(*filling.GetComponent<BowlFill>());
  container.putBackEvent.AddListener([level] { level->Refill(); });
  level->eaters.emplace_back(*dog.animator);
  Ref<RovaInteractableInventoryScript> item(
      *container.gameObject().GetComponent<RovaInteractableInventoryScript>());
  container.putBackEvent.AddListener([item] { item->SetEnabled(true); });
  Bind(container.putBackEvent, gm, fill);
  Bind(container.putBackEvent, dog, check);
}

void BindSupplies(const FeedingKit::Supplies& s, const FeedingBowls& bowls, GameManager& gm,
                  Animal_Physics& dog) {
  BindFill(*s.food, *bowls.foodFilling, gm, &GameManager::FillFood, dog,
           &Animal_Physics::CheckForHunger);
  BindFill(*s.water, *bowls.waterFilling, gm, &GameManager::FillWater, dog,
           &Animal_Physics::CheckForThirst);
}

}  // namespace

void FeedingKit::ShowOn(UiEvent<>& event, GameObject& object, bool shown) {
  Ref<GameObject> ref(object);
  event.AddListener([ref, shown] { ref->SetActive(shown); });
}

GameObject& FeedingKit::TrailAlong(Transform& parent, const std::string& name,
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

RovaInteractablePickupScript& FeedingKit::Container(Transform& parent, const std::string& name,
                                                    Vector3 position, eInventoryItems kind,
                                                    glm::vec4 color, const std::string& hint) {
  auto& pickup = ShelterProps::Pickup(&parent, name, position, kContainerSize, color, hint);
  pickup.putBackEventRepeat = eEventRepeatMode::ONCE;
  auto& item = pickup.gameObject().AddComponent<RovaInteractableInventoryScript>();
  item.inventoryItemType = kind;
  item.stackable = true;
  item.SetEnabled(false);
  ShelterProps::ShowModel(pickup.gameObject(),
                          kind == eInventoryItems::WATER ? "water_jug" : "food_bag", position);
  return pickup;
}

// The first cage place's bowls: Luna's food and water triggers are where a container goes down.
FeedingBowls FeedingKit::BuildBowls(SceneWiring& w) {
  DogCageHandler& handler = *w.gm->dogCageHandler;
  Transform& cage = *handler.DogCage_0;
  // A filling the game shows once the bowl is filled; its contents (the modelled food or water,
  // a disc standing in for it) go down as the dog eats (BowlFill).
  const auto bowl = [&](GameObject& trigger, const char* filling, glm::vec4 color,
                        const char* model, const char* hint, GameObject*& shown,
                        RovaPutBackScript*& place) {
    const Vector3 at = trigger.transform().position();
    const Vector3 floor(at.x, kFloor, at.z);
    GameObject& inside = ShelterProps::Marker(&cage, filling, floor);
    GameObject& contents = ShelterProps::Marker(&inside.transform(), "Contents", floor);
    ShelterProps::Shape(&contents.transform(), "Shape", floor + Vector3(0.0f, 0.16f, 0.0f),
                        Vector3(0.34f, 0.03f, 0.34f), color, Primitive::Cylinder);
    ShelterProps::ShowModel(contents, model, floor);
    inside.AddComponent<BowlFill>().contents = contents.transform();
    inside.SetActive(false);
    shown = &inside;
    place = &trigger.AddComponent<RovaPutBackScript>();
    place->interactionText = hint;
  };
  FeedingBowls bowls;
  bowl(*handler.Food_Luna_Trigger, "FoodFilling", kKibble, "bowl_kibble", "Fill the food bowl",
       bowls.foodFilling, bowls.food);
  bowl(*handler.Water_Luna_Trigger, "WaterFilling", kBowlWater, "bowl_water_fill",
       "Fill the water bowl", bowls.waterFilling, bowls.water);
  w.bowls = bowls;
  return bowls;
}

void FeedingKit::BringLuna(SceneWiring& w, Transform& level, const Supplies& supplies) {
  GameManager& gm = *w.gm;
  AnimalStatsHandler& place = *gm.dogCageHandler->DogCage_0->GetComponent<AnimalStatsHandler>();
  BindSupplies(supplies, w.bowls, gm, Luna(level, place));
}

}  // namespace shelter
