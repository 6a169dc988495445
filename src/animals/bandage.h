// bandage: the bandaging spot - shows the bandage on the animal and completes the level two
// seconds of game time later.
//
// Who calls it: the scene (Bandage, when the player puts the bandage on); Comp runs as the
// deferred call "Comp".
// Depends on: the director (Complete).
// Never: keeps the bandage visible at a spot marked level9.
// Design decision: the completion is a deferred call on game time, so a pause holds it; the
// cost is that it cannot be cancelled once the bandage is on (nothing in the game needs to).
#pragma once

#include "engine/Engine.h"

namespace shelter {

class bandage : public Component {
 public:
  Ref<GameObject> Bandage_obj;  // the bandage shown on the animal
  bool level9 = false;          // the bandage is not left visible

  void Bandage();
  void Comp();
};

}  // namespace shelter
