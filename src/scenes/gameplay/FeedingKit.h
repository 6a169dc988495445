// FeedingKit: what the feeding levels (3 and 7) share - the first dog cage place's two bowls
// (the food and water triggers of Luna, the dog who lives there, made the places a container
// goes down on), what a filled bowl shows, the food and water containers, footstep trails along
// a few points, and Luna herself on a feeding level with her navigation agent. Filling a bowl
// runs the director's FillFood or FillWater and sends Luna to it (CheckForHunger,
// CheckForThirst). Where a level's containers wait is the level's own (Level 3, Level 7).
//
// Who calls it: GameplayScene (BuildBowls, after CageBlocks); the feeding levels' builders.
// Depends on: SceneWiring, ShelterProps, CageBlocks, DogShowEvent; animals (Animal_Physics,
// AnimalStatsHandler, DogCageHandler), flow (GameManager), the kit (pickups, put-back places,
// inventory items), engine nav (NavMeshAgent).
// Never: decides when a dog eats or when the level ends; Animal_Physics and the cage place's
// AnimalStatsHandler do.
// Design decision: Luna moves into the first cage place (NewAnimalAdded) each time a feeding
// level shows her, so her needs are drawn afresh below 90 and she always has a reason to walk to
// her bowls, whatever an earlier play left stored; the cost is that the needs a feeding level
// starts from are new ones, not the shelter's last.
#pragma once

#include <initializer_list>
#include <string>

#include "interaction/RovaInventoryManagerScript.h"
#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class FeedingKit {
 public:
  static constexpr Vector3 kContainerSize{0.28f, 0.45f, 0.22f};
  // The ways the trails show.
  static constexpr Vector3 kOfficeDoor{-12.0f, place::kFloor, 11.0f};
  static constexpr Vector3 kDogDoor{12.0f, place::kFloor, -1.0f};
  static constexpr Vector3 kRoomAApproach{18.5f, place::kFloor, -7.0f};

  struct Supplies {
    RovaInteractablePickupScript* food = nullptr;
    RovaInteractablePickupScript* water = nullptr;
  };

  // The bowls of the first dog cage place; also stored in w.bowls.
  static FeedingBowls BuildBowls(SceneWiring& w);
  // Luna on the level whose root is `level`, sent to her bowls as `supplies` fill them.
  static void BringLuna(SceneWiring& w, Transform& level, const Supplies& supplies);

  // A food or water container: carried in the hand; an inventory item only once it has been
  // emptied into its bowl, so the put-in-inventory button cannot stow a full one out of reach.
  static RovaInteractablePickupScript& Container(Transform& parent, const std::string& name,
                                                 Vector3 position, eInventoryItems kind,
                                                 glm::vec4 color, const std::string& hint);
  // A trail along `points`, one footstep segment per leg, shown or hidden as one object.
  static GameObject& TrailAlong(Transform& parent, const std::string& name,
                                std::initializer_list<Vector3> points, bool shown);
  static void ShowOn(UiEvent<>& event, GameObject& object, bool shown);
};

}  // namespace shelter
