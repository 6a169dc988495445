// AudioMixer: the world's sound - the voices that play, the listener's volume and pause, where
// each voice is heard from, and the once-a-frame hand-over to the mixing.
//
// Owns: the voices (a source, a clip, a play position, one-shot or main), the listener state,
// the renderer that mixes them and the output (a NullAudioOutput until another is set).
// Depends on: World (the hand-over runs at the start of each frame, in the audio-mix phase,
// for the real time since the previous frame), AudioSource, AudioOutput, AudioRenderer,
// SpatialGains and Camera::main() as the listener's place.
// Never: holds a voice of a source that is gone: a source stops its voices in OnDisable and
// OnDestroy, as a disabled source falls silent. Never runs game code, never waits for the mixing
// thread, never frees a clip the renderer may still read (each is held until released).
// Design decision: the main thread follows every voice's play position with the renderer's
// exact integer step (clip rate times pitch over output rate as a quotient and remainder), so a
// clip ends on the frame its length says after any number of frames, with or without a device;
// it posts each voice's start, gains, pitch, loop and pause to the renderer, which keeps its own
// positions and mixes in the device's thread (or, for a recording output, right away on the main
// thread). While the listener is paused the voices of sources that do not ignore it neither
// sound nor advance. The cost: one frame of latency, as a Play during a frame is first posted at
// the next frame's hand-over.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/SpatialGains.h"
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
  // Where and how loud each voice of `source` is heard now (its main clip first), for captions
  // and tests; empty when it plays nothing.
  std::vector<SpatialGains::Heard> HeardFrom(const AudioSource& source) const;
  // Clips held for the renderer (voices playing, stopped ones not yet released).
  int heldClipCount() const { return static_cast<int>(held_.size()); }

  void MixAudio() override;  // the frame's hand-over to the device

 private:
  struct Voice {
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    std::uint32_t id = 0;
    std::int64_t frame = 0;      // clip frame at or before the play position
    std::int64_t remainder = 0;  // the position's fraction (see AudioCommand)
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool ended = false;
    bool posted = false;  // the renderer knows the voice
    AudioCommand last;    // what was last posted, so unchanged voices post nothing
  };

  void Start(Voice voice);
  void Remove(Voice& voice);  // stops it in the renderer; the caller erases it
  // What the mix does to the voice's position and end, without the samples, in constant time.
  void AdvanceVoice(Voice& voice, int frames, std::int64_t pitch) const;
  AudioCommand CommandFor(const Voice& voice, bool paused, const SpatialGains::Listener& listener,
                          float overall) const;
  void Post(AudioCommand command);
  void FlushBacklog();
  void TakeReleased();

  std::unique_ptr<AudioRenderer> renderer_;  // before output_: outlives the device's thread
  std::unique_ptr<AudioOutput> output_;
  std::vector<Voice> voices_;
  std::unordered_map<std::uint32_t, std::shared_ptr<const AudioClip>> held_;
  std::deque<AudioCommand> backlog_;  // commands the renderer's queue had no room for yet
  std::vector<float> mix_;
  std::uint32_t nextVoice_ = 1;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
  float masterVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
