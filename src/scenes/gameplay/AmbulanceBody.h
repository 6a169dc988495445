// AmbulanceBody: the ambulance's primitive shapes - a cab, and behind it a box with side windows
// and rear doors standing open, so what rides in the back is seen from behind and through the
// sides. They stand in for the ambulance's model (same opening, same floor height) where the
// model is not drawn: headless runs, or a missing file.
//
// Who calls it: GameplayScene, building the ambulance (its collider stays one solid box).
// Depends on: ShelterProps (drawn shapes).
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace shelter {

class AmbulanceBody {
 public:
  // `centre`: the middle of the 2.2 x 1.8 x 5.0 m body in world space, its front towards +z.
  // Answers the shapes it made.
  static std::vector<GameObject*> Build(Transform& ambulance, Vector3 centre);
};

}  // namespace shelter
