// PlaySceneSounds: the play scene's sounds put in place once its builders are done - the
// player's footsteps, the cues of the table in PlaySceneSounds.cpp (which clip for which moment,
// placed where, captioned how), the animals' voices, the doors, the office computer's clicks,
// the traffic, and the captions' canvas.
//
// Who calls it: GameplayScene::Build, last.
// Depends on: the scene's objects, found by the names and components the builders give them;
// SoundCue, Footsteps, SoundCaptions, SceneSounds.
// Never: changes what the game does; a missing object leaves its sound out without an error (a
// level builder that has none of it).
// Design decision: all of the scene's sound in one place, read as a table, instead of a line in
// each builder, so the sounds can be tuned together and the builders stay about the game. The
// cost: a renamed object silently loses its sound; the scene test lists the cues it expects.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class SoundCue;

class PlaySceneSounds {
 public:
  static constexpr const char* kCaptionsCanvas = "SoundCaptions";

  static void Wire();
};

}  // namespace shelter
