// DogFeeding: the feeding levels, 3 and 7 - the first dog cage place's two bowls (the food and
// water triggers of Luna, the dog who lives there, made the places a container goes down on),
// what a filled bowl shows, Luna herself on each feeding level with her navigation agent, and
// the food and water containers: at level 3 in the food box the drone brings (carried into
// room A and opened there), at level 7 on the office cupboard's shelf. Filling a bowl runs the
// director's FillFood or FillWater and sends Luna to it (CheckForHunger, CheckForThirst).
//
// Who calls it: GameplayScene, after CageBlocks (the dog block's handler, places and triggers)
// and the office (the cupboard).
// Depends on: SceneWiring, ShelterProps, DogShowEvent, ZoneEvent; animals (Animal_Physics,
// AnimalStatsHandler, DogCageHandler), flow (GameManager, TutorialPathWays), the kit (pickups,
// put-back places, inventory items), engine nav (NavMeshAgent).
// Never: decides when a dog eats or when the level ends; Animal_Physics and the cage place's
// AnimalStatsHandler do.
// Design decision: Luna moves into the first cage place (NewAnimalAdded) each time a feeding
// level shows her, so her needs are drawn afresh below 90 and she always has a reason to walk to
// her bowls, whatever an earlier play left stored; the cost is that the needs a feeding level
// starts from are new ones, not the shelter's last.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class DogFeeding {
 public:
  static void Build(SceneWiring& w, Transform& cupboard);
};

}  // namespace shelter
