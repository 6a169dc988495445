// AudioMixer: the world's sound - the voices that play, the listener's volume and pause, and
// the once-a-frame mix into the output.
//
// Owns: the voices (a source, a clip, a play position, one-shot or main), the listener state
// and the output (a NullAudioOutput until another is set).
// Depends on: World (the mix runs at the start of each frame, at the CollectInput point, for the
// real time since the previous frame), AudioSource, AudioOutput.
// Never: holds a voice of a source that is gone: a source stops its voices in OnDisable and
// OnDestroy, as a disabled source falls silent. Never runs game code, so the mix walks its
// voices without guards.
// Design decision: play positions advance in whole output frames with an exact integer step
// (clip rate over output rate as a quotient and remainder), so a clip ends on the frame its
// length says after any number of frames, with linear interpolation between clip samples.
// While the listener is paused the voices of sources that do not ignore it neither sound nor
// advance. The cost: one frame of latency, as a Play during a frame is first heard in the
// next frame's mix.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSource;

class AudioMixer : public WorldSystem {
 public:
  // The most voices at once; a further one-shot replaces the oldest one-shot.
  static constexpr std::size_t kMaxVoices = 64;

  AudioMixer();
  ~AudioMixer() override;

  AudioOutput& SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput& output() const { return *output_; }

  // The listener (AudioListener::volume and AudioListener::pause read and write these).
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

  // The player's settings, apart from the listener volume the game itself sets: a group volume
  // scales each voice of its group, master scales the finished mix once (each 0..1, clamped).
  void SetVolumeSettings(float master, float music, float effects);
  float masterVolume() const { return masterVolume_; }

  // Called by AudioSource.
  void PlayMain(AudioSource& source, std::shared_ptr<const AudioClip> clip);
  void PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void StopAll(const AudioSource& source);
  bool IsPlayingMain(const AudioSource& source) const;
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  void MixAudio() override;  // the frame's mix

 private:
  struct Voice {
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    std::int64_t frame = 0;      // clip frame at or before the play position
    std::int64_t remainder = 0;  // the position's fraction, in output frames
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool ended = false;
  };

  void Start(Voice voice);
  // Adds `frames` frames of the voice into mix_; marks it ended at the end of a clip that does
  // not loop.
  void MixVoice(Voice& voice, int frames);
  // What MixVoice does to the voice's position and end, without the samples, in constant time.
  void AdvanceVoice(Voice& voice, int frames) const;

  std::unique_ptr<AudioOutput> output_;
  std::vector<Voice> voices_;
  std::vector<float> mix_;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
  float masterVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
