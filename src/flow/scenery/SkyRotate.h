// SkyRotate: turns its object about its own z axis at `speed` degrees per second of game time
// (the sky dome). Who calls it: the engine only. Stops while game time stands still.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class SkyRotate : public Component {
 public:
  float speed = 0.0f;  // degrees per second

  void Update() override;
};

}  // namespace shelter
