// HospitalRoom: the hospital's furniture and care - the exam table at the drop point, the
// hospital computer, the cabinet with the bandage roll (`Vaccine`), the shelf, and the bandage
// spot whose put-back bandages the animal on the table. The first level's bandage also shows the
// end-of-tutorial screen.
//
// Who calls it: GameplayScene, after the cage blocks; the level builders put things on the shelf
// and in the cabinet (a copy of the roll, "Vaccine(N)", fits the same bandage spot).
// Depends on: SceneWiring, ShelterProps; animals (bandage).
// Never: decides when a level is complete; `bandage` and the director do.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class HospitalRoom {
 public:
  // Also stores it in w.hospital.
  static Hospital Build(SceneWiring& w);
};

}  // namespace shelter
