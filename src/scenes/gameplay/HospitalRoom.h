// HospitalRoom: the hospital's furniture and care - the exam table at the drop point, the
// hospital computer, the cabinet with the bandage roll (`Vaccine`), the shelf, and the bandage
// spot whose put-back bandages the animal on the table.
//
// Who calls it: GameplayScene, after the cage blocks; the level builders put things on the shelf.
// Depends on: SceneWiring, ShelterProps; animals (bandage).
// Never: decides when a level is complete; `bandage` and the director do.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

struct Hospital {
  Ref<GameObject> shelf;
};

class HospitalRoom {
 public:
  static Hospital Build(SceneWiring& w);
};

}  // namespace shelter
