// AudioSource: plays sounds on its object - one main clip (Play / Stop, looping or not) and any
// number of one-shots layered over it (PlayOneShot).
//
// Owns: the settings game code and scenes set (clip, volume, loop, mute, playOnAwake,
// ignoreListenerPause); the voices themselves live in the world's AudioMixer.
// Depends on: AudioMixer (found once, on first use), AudioClip.
// Never: plays while disabled or on an inactive object: Play then logs a warning naming the
// fix, and disabling a playing source silences it (main clip and one-shots).
// Design decision: a source is 2D (heard alike from everywhere: UI, music) unless its scene sets
// spatialBlend; a 3D source is panned and falls off with its distance from the active camera
// (SpatialGains), so the player finds a barking dog by ear. Pitch scales the playback speed (an
// engine's note); there is no Doppler.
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
  float spatialBlend = 0.0f;               // 0 heard as 2D .. 1 placed in space, read live
  float minDistance = 2.0f;                // metres: full loudness within
  float maxDistance = 40.0f;               // metres: silent beyond
  float pitch = 1.0f;                      // playback speed, 0.05..4, read live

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
