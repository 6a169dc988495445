// VanRescue: the cats that leave the shelter in the delivery van - `Level_6_Luna_Cat` (level 6,
// sold back to her owner) and `Level_10_Bella_Cat` (level 10, adopted out) - each waiting by
// the road at her rescue spot with its "Pick" zone, and the basket in the office where she
// waits while the player sits at the computer. All of it lives in the level's own root.
//
// Who calls it: GameplayScene, before DeliveryVan (whose cargo places are made for these cats).
// Depends on: SceneWiring, ShelterProps; animals (AmbulanceHandler's zone tags), the director.
// Never: binds a completion: the van's drive does, through Transform_Van_Postion.
// Design decision: the rescue spot is shown from the level's start (the ambulance shows only
// the spots of levels 0 and 2), so its red disc and zone are in place before the player drives.
// The basket exists because the seat at the computer takes no one with an animal in hand.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class VanRescue {
 public:
  // The tag of the cats that leave in the van; the van's cargo floor notices it.
  static constexpr const char* kCatTag = "Cat";

  static void Build(SceneWiring& w);
};

}  // namespace shelter
