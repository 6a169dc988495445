// VanHighlight: ties the delivery van's scripted drive to the tutorial - the van outline on the
// way in, the wait at the main gate, and the drive on once the animal is aboard.
//
// Who calls it: marks of the van's timeline (ShowVanHighlight, PauseVanOnMainGate,
// DisableVanObject) and the kit's sliding door on the van (ContinueVanAnimation, when the door
// is closed with the animal handed over).
// Depends on: TutorialPathWays, the van's PlayableDirector, GameManager (isPetCollected and
// the van object).
// Never: decides whether the animal is aboard; the door checks isPetCollected first.
// Design decision: the van's waiting state is nothing but its paused timeline, so there is no
// flag here to get out of step with what the player sees.
#pragma once

#include "engine/Engine.h"
#include "engine/timeline/PlayableDirector.h"

namespace shelter {

class TutorialPathWays;

class VanHighlight : public Component {
 public:
  Ref<TutorialPathWays> tutorialPathWays;
  Ref<PlayableDirector> playable;  // drives the van's scripted drive

  void ShowVanHighlight();
  void PauseVanOnMainGate();
  void ContinueVanAnimation();
  void DisableVanObject();
};

}  // namespace shelter
