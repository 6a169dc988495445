// CatCageLevel: the cat block (its handler, its three cage places and the lit pad each offered
// place shows) and level 2 - the lost cat `Bello_Cat_2` by the road with its pick-up spot
// `PickRescuePoint3`, its place in the ambulance, the drop-off that moves it onto the exam
// table, the walk to the cat block where a cage place is offered, and the cage beds it goes
// down on, which complete the level through the cat's `AnimationState`.
//
// Who calls it: GameplayScene: Build after the dog block, BuildRescue after the ambulance (the
// cat's places need the ambulance, the cat and the cage places).
// Depends on: SceneWiring, CageBlocks, ShelterProps, CatPutDownEvent, ZoneEvent; animals
// (CatCageHandler, AmbulanceDrive), flow (GameManager), interaction (AnimationState).
// Never: decides which cage place is offered; CatCageHandler does.
// Design decision: at level 2 every cat cage bed takes the cat and completes the level; the
// handler's offer lights one of them up. So a level whose three places were all handed out in
// earlier plays still finishes (nothing is lit then); the cost is that a player may put the cat
// in a cage that was not offered.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class AmbulanceDrive;

class CatCageLevel {
 public:
  static void Build(SceneWiring& w);
  static void BuildRescue(SceneWiring& w, AmbulanceDrive& drive);
};

}  // namespace shelter
