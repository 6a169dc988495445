// WindRotate: turns its object about its own x axis at a fixed 200 degrees per second of game
// time (wind wheels). Who calls it: the engine only. Stops while game time stands still.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class WindRotate : public Component {
 public:
  void Update() override;
};

}  // namespace shelter
