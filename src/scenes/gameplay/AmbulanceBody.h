// AmbulanceBody: the ambulance as it is drawn - a cab, and behind it a box with side windows and
// rear doors standing open, so what rides in the back is seen from behind and through the sides.
//
// Who calls it: GameplayScene, building the ambulance (its collider stays one solid box).
// Depends on: ShelterProps (drawn shapes).
#pragma once

#include "engine/Engine.h"

namespace shelter {

class AmbulanceBody {
 public:
  // `centre`: the middle of the 2.2 x 1.8 x 5.0 m body in world space, its front towards +z.
  static void Build(Transform& ambulance, Vector3 centre);
};

}  // namespace shelter
