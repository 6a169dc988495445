// CraneRotate: turns its object about its own y axis at `speed` degrees per second of game
// time (the crane). Who calls it: the engine only. Stops while game time stands still.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class CraneRotate : public Component {
 public:
  float speed = 0.0f;  // degrees per second

  void Update() override;
};

}  // namespace shelter
