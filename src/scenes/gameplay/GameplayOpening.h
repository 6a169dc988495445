// GameplayOpening: the play scene's first step - it puts the director into its game state once
// everything has started: on the very first play the tutorial state (the first-play information
// screen) and then play; on every later play straight into play.
//
// Who calls it: the engine (Start); the scene places it after the director.
// Depends on: GameManager (CurrentGameState), ProgressKeys ("CanShowPathways", which the
// director's play state writes on the first entry).
// Never: shows or hides anything itself; the director's state set-up does.
// Design decision: the tutorial state comes before the play state on the first play, so the
// director's one-time reticle routine starts with the information screen on show and the
// screen's OK brings the reticle back; the cost is that the director's stored state reads
// "play" while the information screen is still up.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class GameplayOpening : public Component {
 public:
  void Start() override;
};

}  // namespace shelter
