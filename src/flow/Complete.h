// Complete: the scene's second way to end a level - its completion panel two seconds of game
// time after CompleteLevel, with the progress recorded by the director.
//
// Who calls it: scene events bind CompleteLevel; other components reach it through
// `instance`.
// Depends on: GameManager (UnlockLevels on its instance).
// Never: sends the completion analytics event or freezes time; that is GameManager::Complete.
// Design decision: the wait is a routine on game time, so a CompleteLevel made while time is
// frozen (pause, another completion panel) shows its panel only once time runs again; the
// cost is that hiding this component's object abandons the pending completion.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class Complete : public Component {
 public:
  static inline Ref<Complete> instance;

  Ref<GameObject> Complete_Penal;  // the completion panel this component shows

  void Start() override;

  void CompleteLevel();

 private:
  Routine ShowPanelAfterDelay();
};

}  // namespace shelter
