// DeliveryVan: the van that takes animals away (`transportVehicleObject`) - its timeline (drive
// in, `ShowVanHighlight`, `PauseVanOnMainGate` at the gate, the hand-over, drive off,
// `DisableVanObject`), its sliding cargo door carrying `vanHighlight`, the passage through the
// gate walls, and the cats of the hand-over levels (`Level_6_Luna_Cat`, `Level_10_Bella_Cat`).
//
// Who calls it: GameplayScene, after the ambulance.
// Depends on: SceneWiring, ShelterProps, SceneSounds; flow (VanHighlight, the director), the
// timeline facility, the interaction kit's sliding door.
// Never: decides when the van comes; the director and the computer's offers do.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class DeliveryVan {
 public:
  static void Build(SceneWiring& w);
};

}  // namespace shelter
