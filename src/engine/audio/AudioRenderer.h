// AudioRenderer: the voices as the mixing thread sees them - play positions, ramped gains - and
// the mix of a block of frames from them.
//
// Owns: up to kMaxVoices voices (fixed storage), the command queue in from the main thread and
// the queue of released voices back to it.
// Depends on: AudioCommand, AudioClip (samples only, read without copying), SpscQueue.
// Never: allocates, locks or frees in Render, so an audio device's callback may call it; never
// owns a clip: the main thread keeps each clip alive until its voice is reported released.
// Design decision: the main thread posts commands and the renderer applies them at the start of
// each block, so the sound goes on from the renderer's own positions however long the main
// thread is away. Gain changes ramp over kRampFrames so a moving source or a volume change
// never clicks; a voice starts at its gain. The cost: commands are heard a block late.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioCommand.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

class AudioRenderer {
 public:
  static constexpr int kMaxVoices = 128;
  static constexpr int kRampFrames = 128;

  explicit AudioRenderer(int outputRate);

  // Main thread. False when the queue is full: the caller keeps the command and posts it later.
  bool Post(AudioCommand& command) { return commands_.TryPush(command); }
  // Main thread: the next voice the renderer has let go of (ended or stopped), if any.
  bool TakeReleased(std::uint32_t& voice);

  // The mixing thread: applies the commands posted so far, then writes `out.size() / 2` frames
  // of interleaved stereo, each sample clamped to [-1, 1].
  void Render(std::span<float> out);

  // Forgets every voice, command and release; only while no thread renders (the caller
  // then holds no clip for the renderer any more).
  void Reset(int outputRate);

  int voiceCount() const { return count_; }  // the mixing thread's view

 private:
  struct Voice {
    std::uint32_t id = 0;
    const AudioClip* clip = nullptr;
    std::int64_t frame = 0;
    std::int64_t remainder = 0;
    std::int64_t pitch = AudioCommand::kPitchOne;
    float gain[2] = {0.0f, 0.0f};
    float target[2] = {0.0f, 0.0f};
    float step[2] = {0.0f, 0.0f};
    int rampLeft = 0;
    bool loops = false;
    bool paused = false;
    bool ended = false;
  };

  void Apply(const AudioCommand& command);
  Voice* Find(std::uint32_t id);
  void Retarget(Voice& voice, float left, float right);
  void MixVoice(Voice& voice, std::span<float> out) const;
  void ReleaseEnded();

  int outputRate_;
  std::array<Voice, kMaxVoices> voices_{};
  int count_ = 0;
  std::vector<std::uint32_t> unreported_;  // released while the way back was full
  SpscQueue<AudioCommand> commands_{2048};
  SpscQueue<std::uint32_t> released_{1024};
};

}  // namespace engine
