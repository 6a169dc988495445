// rotatetyre: turns a tyre of an ambient car by 10 degrees about its own x axis each frame
// while the car drives (its avoidtrafic's `walk`).
//
// Who calls it: the engine only.
// Never: scales by frame time - the step is per frame, as the scene was tuned; it therefore
// keeps turning while game time stands still, unless the car has stopped.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class rotatetyre : public Component {
 public:
  Ref<GameObject> mycar;  // the ambient car, carrying an avoidtrafic

  void Update() override;
};

}  // namespace shelter
