// AudioClip: a sound in memory - 32-bit float PCM, mono or stereo, at its own sample rate.
//
// Owns: the samples (interleaved when stereo), the name, rate and channel count.
// Depends on: nothing of the engine; clips are shared assets (std::shared_ptr), registered in
// Resources by the sound generator and referenced by sources and game fields.
// Never: changes once made, so the mixer reads it without copying.
// Design decision: float PCM in memory, mixed by the engine's own mixer: the generated sounds
// are small (seconds at 22.05 kHz), and float keeps the mixer free of format cases; the cost is
// twice the memory of 16-bit samples.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Bad data (a rate of 0, not 1 or 2 channels, samples not whole frames) logs an error and
  // makes an empty clip.
  AudioClip(std::string name, int frequency, int channels, std::vector<float> data);

  static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                           std::vector<float> data);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }  // frames per second
  int channels() const { return channels_; }
  int samples() const { return frames_; }  // frames: samples per channel
  double length() const { return frequency_ > 0 ? double(frames_) / frequency_ : 0.0; }
  const std::vector<float>& data() const { return data_; }

  // One channel of one frame; a mono clip gives its sample for either channel.
  float Sample(int frame, int channel) const {
    return data_[static_cast<std::size_t>(frame) * channels_ + (channels_ == 2 ? channel : 0)];
  }

 private:
  std::string name_;
  int frequency_ = 0;
  int channels_ = 1;
  int frames_ = 0;
  std::vector<float> data_;
};

}  // namespace engine
