// CatPutDownEvent: a put-back place of the cat block that calls the operations bound to it when
// the cat is put down on this place - the scene's way to say "when the lost cat is in its cage,
// complete the level", while the same cat put down in the ambulance on the way calls nothing.
//
// Who calls it: the cat's pickup (its put-back event is bound to CatPutBack); the scene binds
// `onPutDown`.
// Depends on: the interaction kit's manager (the put-back place the cat goes down on).
// Never: decides anything itself: each bound call is a game component's operation; a put-back
// onto another place changes nothing.
// Design decision: the kit fires a pickup's put-back event before it moves the object, while
// the place it goes onto is still the manager's current put-back place, so that is what tells
// the places apart - no position test, no physics. `once` makes the place call its operations a
// single time per scene load, so picking the cat up and putting it down again never completes
// the level twice.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"

namespace shelter {

class CatPutDownEvent : public Component {
 public:
  bool once = true;
  UiEvent<> onPutDown;

  void CatPutBack();

 private:
  bool fired_ = false;
};

}  // namespace shelter
