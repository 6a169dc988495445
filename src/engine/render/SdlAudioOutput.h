// SdlAudioOutput: the mixer's sound on the desktop's audio device.
//
// Owns: the SDL audio subsystem and one opened device (48 kHz float stereo, queued).
// Depends on: SDL2, AudioOutput.
// Never: calls into the mixer from SDL's audio thread; the mixer writes on the main thread
// once a frame and SDL plays the queue.
// Design decision: SDL_QueueAudio with a queue kept about 60 ms deep: each frame asks for what
// tops the queue up to that depth, so a slow frame is answered with more sound instead of a
// gap, and latency stays the queue depth. The cost: a stall longer than the queue is heard as
// a click.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int kRate = 48000;
  static constexpr double kQueueSeconds = 0.06;

  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  // False (with `error`) when no audio device can be opened; the game then stays silent.
  bool Open(std::string& error);

  int sampleRate() const override { return kRate; }
  int FramesWanted(double realSeconds) override;
  void Write(std::span<const float> frames) override;

 private:
  std::uint32_t device_ = 0;
  bool started_ = false;
};

}  // namespace engine
