// VanCat: a cat that leaves the shelter in the delivery van (levels 6 and 10) - waiting by the
// road at her rescue spot with its "Pick" zone, and the basket in the office where she waits
// while the player sits at the computer. All of it lives in the level's own root.
//
// Who calls it: the builders of the van levels, before DeliveryVan (whose cargo places are made
// for these cats).
// Depends on: SceneWiring, ShelterProps; animals (AmbulanceHandler's zone tags).
// Never: binds a completion: the van's drive does, through Transform_Van_Postion.
// Design decision: the rescue spot is shown from the level's start (the ambulance shows only
// the spots of levels 0 and 2), so its red disc and zone are in place before the player drives.
// The basket exists because the seat at the computer takes no one with an animal in hand.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class VanCat {
 public:
  // The tag of the cats that leave in the van; the van's cargo floor notices it.
  static constexpr const char* kCatTag = "Cat";

  struct Leaver {
    const char* name;
    glm::vec4 colour;
    const char* hint;
    Vector3 zone;    // where the ambulance stops, on the verge across the road
    Vector3 waits;   // where the cat sits, a few steps from it
    Vector3 basket;  // in the office, by the desk
  };

  // The cat, in level `level`'s root.
  static GameObject& Build(SceneWiring& w, int level, const Leaver& leaver);
};

}  // namespace shelter
