// CatBlock: the cat block - its handler, its three cage places and the lit pad each offered
// place shows, and the door marker of each room onto the hall. What level 2 adds (the lost cat
// and the beds it goes down on) is Level 2's.
//
// Who calls it: GameplayScene, after the dog block (CageBlocks).
// Depends on: SceneWiring, CageBlocks, ShelterProps; animals (CatCageHandler), flow (GameManager).
// Never: decides which cage place is offered; CatCageHandler does.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class CatBlock {
 public:
  static void Build(SceneWiring& w);
};

}  // namespace shelter
