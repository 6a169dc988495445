// unlock: the level-select screen's lock display - opens the level buttons the stored
// progress allows, once when the screen first becomes active.
//
// Who calls it: the engine (Start) in the main menu scene.
// Depends on: ProgressKeys ("Unlock", "UnlockStatus"), engine Button.
// Never: locks a button; buttons start locked and non-interactable as the scene sets them,
// and a later visit of the same menu load is not refreshed.
// Design decision: "UnlockStatus" is raised to "Unlock" here and never lowered, so replaying an
// earlier level (which lowers "Unlock") never closes buttons again. Indices past the end of
// either array are ignored; when the arrays differ in length the shorter one ends the loop.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace shelter {

class unlock : public Component {
 public:
  std::vector<Ref<GameObject>> Locks;   // the lock image of each level button, index = level
  std::vector<Ref<GameObject>> Button;  // the objects carrying the level buttons

  void Start() override;
};

}  // namespace shelter
