// DogIntake: level 9's new dog and the places it can go - the dog waiting by the dog block, the
// block's three put-down pads (each a put-back place made for the new dog, with its room's
// outline while offered) and the hall's spare bed. Picking the dog up asks the dog cage handler
// for a place; putting it down on a pad moves it into that cage place (NewAnimalAdded, the
// pet-in-cage screen the first time) and completes the level ten seconds later
// (AnimalStatsHandler.Complete).
//
// Who calls it: GameplayScene, after CageBlocks (the handler, its places and pads).
// Depends on: SceneWiring, ShelterProps, CageBlocks (the spare bed is a cage place),
// DogShowEvent, ZoneEvent; animals (AnimalStatsHandler, DogCageHandler), flow (GameManager,
// TutorialPathWays).
// Never: decides which place is offered; the handler's hand-out rule does, from the stored keys.
// Design decision: the spare bed is shown with every offer and hidden again by any pad the
// handler shows, so it stays only when all three places were handed out in earlier plays; the
// level then still has a place for its dog. The cost is a fourth record, "DogCage_Spare".
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class DogIntake {
 public:
  static void Build(SceneWiring& w);
};

}  // namespace shelter
