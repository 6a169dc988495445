// AudioSource: plays sounds on its object - one main clip (Play / Stop, looping or not) and any
// number of one-shots layered over it (PlayOneShot).
//
// Owns: the settings game code and scenes set (clip, volume, loop, mute, playOnAwake,
// ignoreListenerPause); the voices themselves live in the world's AudioMixer.
// Depends on: AudioMixer (found once, on first use), AudioClip.
// Never: plays while disabled or on an inactive object: Play then logs a warning naming the
// fix, and disabling a playing source silences it (main clip and one-shots).
// Design decision: all sound is heard alike wherever its source stands (no 3D attenuation):
// the game is played close up on a phone, and every sound it plays is a cue. The cost is no
// sense of distance.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixer;

// Which of the player's volume settings scales a source (AudioMixer::SetVolumeSettings).
enum class AudioGroup { Effects, Music };

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1, read live while playing
  bool loop = false;    // read live: a looping clip stops at its end once this is cleared
  bool mute = false;
  bool playOnAwake = false;                // play `clip` each time the source is enabled
  bool ignoreListenerPause = false;        // keeps sounding while AudioListener::pause is set
  AudioGroup group = AudioGroup::Effects;  // the scene marks background tunes as Music

  void Play();  // `clip` from its start (a playing main clip restarts)
  void Stop();  // the main clip and every one-shot
  // `oneShot` once at volume × volumeScale, over whatever the source plays.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // The main clip is playing (a listener pause keeps it playing, held where it is).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioMixer& mixer() const;
  bool CanPlay(const char* operation) const;

  mutable AudioMixer* mixer_ = nullptr;
};

}  // namespace engine
