// DeliveryVan: the van that takes animals away (`transportVehicleObject`) - its timeline (in
// from the road backwards, `ShowVanHighlight`, `PauseVanOnMainGate` at the gate, the door
// sliding shut, `Transform_Van_Postion`, a slow start and away, `DisableVanObject`), its sliding
// cargo door carrying `vanHighlight`, the cargo floor that calls `PetIsCollected` when an animal
// is put down on it, the passage through the gate walls, and the places in the cargo area where
// the hand-over cats (`Level_6_Luna_Cat`, `Level_10_Bella_Cat`) go down.
//
// Who calls it: GameplayScene, after the ambulance and VanCat (which builds the cats).
// Depends on: SceneWiring, ShelterProps, SceneSounds, VanCat, ZoneEvent; flow (VanHighlight,
// the director), the timeline facility, the interaction kit's sliding door.
// Never: decides when the van comes; the director and the computer's offers do.
// Design decision: the van parks with its cargo area over the hand-over point, so `Van`'s move
// of the cats to that point keeps them inside it; the level completes while the van is still
// pulling away slowly (about 0.4 m), as game time stops there and an animal left at the point
// would otherwise show behind it. The cats' places ride on the van's timeline rather than being
// its children, so each stays in its own level's root.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class DeliveryVan {
 public:
  static void Build(SceneWiring& w);
};

}  // namespace shelter
