// NullAudioOutput: the silent device of headless runs; it takes exactly the real time passed.
//
// Owns: the fraction of a frame carried between calls, so the frames taken add up to the
// real time exactly over any number of calls.
// Depends on: AudioOutput.
// Never: keeps the sound it is given.
// Design decision: the mixer always has an output, this one until the windowed front end or a
// test sets another, so play positions advance the same way with and without a device. As it
// keeps no sound the mixer skips the mixing (most of a headless frame's sound cost).
#pragma once

#include "engine/audio/AudioOutput.h"

namespace engine {

class NullAudioOutput : public AudioOutput {
 public:
  explicit NullAudioOutput(int sampleRate = 48000) : sampleRate_(sampleRate) {}

  int sampleRate() const override { return sampleRate_; }
  int FramesWanted(double realSeconds) override;
  void Write(std::span<const float> frames) override { (void)frames; }
  bool keepsSound() const override { return false; }

 private:
  int sampleRate_;
  double carry_ = 0.0;
};

}  // namespace engine
