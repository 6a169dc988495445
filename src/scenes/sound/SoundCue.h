// SoundCue: one sound of the game tied to a moment the game already shows - a tool appearing in
// the player's hand, a panel opening, a number going up, a vehicle moving - played on its object
// and captioned.
//
// Who calls it: the engine once a frame (LateUpdate, after the game's own changes of the frame);
// the play scene sets cues up on the objects that sound (PlaySceneSounds).
// Depends on: engine AudioSource (its own, or the one given), SoundCaptions for the caption.
// Never: changes the game; it only reads what the game shows.
// Design decision: cues watch state instead of being called from the game's operations, so the
// sounds join the game without touching its code, and each cue reads as a line of the scene's
// table (when, which clips, which caption). Three kinds: a loop while a condition holds, a
// one-shot when it turns true, a one-shot when a number rises. An optional pitch follows a
// number (an engine's speed). The cost: a sound is heard at the end of the frame of its moment.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace shelter {

class SoundCue : public Component {
 public:
  enum class When { WhileTrue, BecomesTrue, Rises };

  When when = When::BecomesTrue;
  std::function<bool()> condition;                // WhileTrue, BecomesTrue
  std::function<double()> value;                  // Rises
  std::function<float()> pitch;                   // when set, the source's pitch, each frame
  std::vector<std::shared_ptr<AudioClip>> clips;  // one at random each time
  std::string caption;                            // "a dog barks"; empty: none
  float volume = 1.0f;
  Ref<AudioSource> source;  // its own when left empty

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  int played() const { return played_; }
  bool sounding() const { return sounding_; }

 private:
  void PlayOnce();
  std::shared_ptr<AudioClip> Pick() const;

  bool was_ = false;
  bool started_ = false;
  double lastValue_ = 0.0;
  bool sounding_ = false;
  int played_ = 0;
};

}  // namespace shelter
