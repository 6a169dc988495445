// LoadingImage: the loading screen's dots, lit one after another every half second, all going
// dark together after the last before the first lights again.
//
// Who calls it: the engine only (creation); the cycle runs while its object is active.
// Depends on: core routines (game time).
// Never: ends by itself; an empty list ends it at once.
// Design decision: the reset after the last dot and the lighting of the first happen in the
// same step, so a list of one dot stays lit. The waits are game time; the loading screen runs
// with the time scale at 1 (LoadingManager sets it).
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace shelter {

class LoadingImage : public Component {
 public:
  std::vector<Ref<GameObject>> Dots;  // in display order

  void Awake() override;

 private:
  Routine StartDots();
  void HideAllDots();
};

}  // namespace shelter
