// SceneSounds: the generated sounds a scene hands to its audio sources, made the first time a
// scene asks for them and kept in Resources under their names from then on.
//
// Owns: nothing but the order of making; the clips live in engine::Resources.
// Depends on: engine SoundGenerator (the recipes), Resources.
// Never: makes a sound twice in a run, or a sound no scene asked for: the splash needs the
// three tunes and the menu the click; the play scene asks for its own when it is built.
// Design decision: the three tunes (about 12 ms each) are made side by side on worker threads
// that end before Tunes() returns, so the first frame of `shelter` waits for one tune's time
// instead of three. The threads only compute samples; registering happens on the calling
// thread. The cost: start-up spends three cores for a moment, and a one-core machine waits for
// all three.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace shelter {

class SceneSounds {
 public:
  // The sound registered under `name` (one of SoundGenerator's names), made now if no scene has
  // asked for it yet. Nullptr, with an error line, for a name no recipe makes.
  static std::shared_ptr<engine::AudioClip> Clip(std::string_view name);
  // The background tunes, in a fixed order.
  static std::vector<std::shared_ptr<engine::AudioClip>> Tunes();
};

}  // namespace shelter
