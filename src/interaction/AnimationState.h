// AnimationState: the carrying animation of one animal, and a delayed level completion - the
// scene binds these to a pickup's events and to the end of a tutorial step.
//
// Who calls it: scene events only (PickUp, PutBack, Complete).
// Depends on: the Animator on `Dog`, GameManager (Complete).
// Never: completes the level at once; Complete waits 3 seconds of game time, so a paused game
// holds the completion back.
// Design decision: the wait is a routine of this component, so it dies with the animal's
// object and never completes a level the player has already left.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class AnimationState : public Component {
 public:
  Ref<GameObject> Dog;  // carries the animal's animation controller

  void PickUp();
  void PutBack();
  void Complete();

 private:
  Routine Wait();
};

}  // namespace shelter
