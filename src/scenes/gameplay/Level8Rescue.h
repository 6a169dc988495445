// Level8Rescue: level 8's content under `Levels/Level8` - the rescue spot by the road with its
// "Pick" zone, the injured dog waiting there, the exam table place the dog is carried onto, a
// second bandage roll in the hospital's cabinet and the bandage station marked `level9`.
//
// Who calls it: GameplayScene, after the hospital (whose bandage spot the roll fits).
// Depends on: SceneWiring, ShelterProps; animals (bandage), interaction (AnimationState).
// Never: decides when the level is complete; the bandage station does, two seconds after the
// bandage goes on.
// Design decision: the dog rides back in the player's arms (the ambulance seats the player with
// what they hold) and is put down on the exam table by a put-back place, as the drop-off's move
// onto the table belongs to levels 0 and 2. The roll is a copy of the hospital's `Vaccine`
// ("Vaccine(8)"), so the hospital's one bandage spot takes it; it shows only once the dog is on
// the table, so the level cannot be finished without the dog. The cost: the dog's carried pose
// is AnimationState's, not the kit's settling hook, which would put it down on the floor.
#pragma once

#include "scenes/gameplay/HospitalRoom.h"
#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class Level8Rescue {
 public:
  static constexpr int kLevel = 8;

  static void Build(SceneWiring& w, const Hospital& hospital);
};

}  // namespace shelter
