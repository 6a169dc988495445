// DemoIdolScript: the kit's sample idol - lifting it the first time springs the sample trap,
// putting it back on its stand completes the level 3 seconds later.
//
// Who calls it: the idol pickup's events, bound in the scene (idolPickupEvent on pick-up,
// idolReturnEvent on put-back); its own deferred call (completeFunc).
// Depends on: DemoIdolTrapScript (found in the scene when the idol is lifted), GameManager.
// Never: springs the trap on a later pick-up, nor a trap that is not idle.
// Design decision: the completion is a deferred call by name ("completeFunc") on game time, so
// it stands still while the game is paused and dies with the idol.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class DemoIdolScript : public Component {
 public:
  void idolPickupEvent();
  void idolReturnEvent();
  void completeFunc();

 private:
  bool pickedUpBefore_ = false;
};

}  // namespace shelter
