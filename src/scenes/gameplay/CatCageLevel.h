// CatCageLevel: the cat block (its handler and three cage places) and level 2's rescue of the
// lost cat `Bello_Cat_2` by the road, with its pick-up spot `PickRescuePoint3`.
//
// Who calls it: GameplayScene: Build after the dog block, BuildRescue after the ambulance.
// Depends on: SceneWiring, CageBlocks, ShelterProps; animals (CatCageHandler, AmbulanceDrive).
// Never: decides which cage place is offered; CatCageHandler does.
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
