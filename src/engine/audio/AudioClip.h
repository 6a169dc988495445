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

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Bad data (a rate of 0, not 1 or 2 channels, samples not whole frames) logs an error and
  // makes an empty clip.
  AudioClip(std::string name, int frequency, int channels, std::vector<float> data);

  static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                           std::vector<float> data);

  // A clip whose samples a worker thread makes (a generated tune, tens of milliseconds), from
  // the first Prepare on: until they are there it is not ready, has no samples and plays as
  // silence holding its place. The mixer prepares a clip when it mixes it for an output that
  // keeps the sound, so a run without a sound device (headless) never spends the time nor the
  // memory. Destroying the clip asks the worker to stop and waits for it, so quitting early is
  // quick.
  using Maker = std::function<std::vector<float>(std::stop_token)>;
  static std::shared_ptr<AudioClip> CreateAsync(std::string name, int frequency, int channels,
                                                Maker make);
  // The same for samples whose rate and channel count are known only once they are made (a
  // decoded file). A bad format makes an empty clip, as the constructor does.
  struct Made {
    int frequency = 0;
    int channels = 1;
    std::vector<float> data;
  };
  using FormatMaker = std::function<Made(std::stop_token)>;
  static std::shared_ptr<AudioClip> CreateAsyncFormat(std::string name, FormatMaker make);

  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Starts making the samples of a clip from CreateAsync, once; nothing for any other clip.
  // Main thread only.
  void Prepare() const;

  const std::string& name() const { return name_; }
  // The format is known once the clip is ready (a clip made by a worker gets it there).
  int frequency() const { return ready() ? frequency_ : 0; }  // frames per second
  int channels() const { return ready() ? channels_ : 0; }
  int samples() const { return ready() ? frames_ : 0; }  // frames: samples per channel
  double length() const {
    const int frames = samples();  // first: it tells whether the format may be read
    return frames > 0 && frequency_ > 0 ? double(frames) / frequency_ : 0.0;
  }
  const std::vector<float>& data() const;

  // One channel of one frame; a mono clip gives its sample for either channel.
  float Sample(int frame, int channel) const {
    return data_[static_cast<std::size_t>(frame) * channels_ + (channels_ == 2 ? channel : 0)];
  }

 private:
  void Assign(int frequency, int channels, std::vector<float> data);

  std::string name_;
  int frequency_ = 0;
  int channels_ = 1;
  int frames_ = 0;
  std::vector<float> data_;
  std::atomic<bool> ready_{false};
  // Making the samples is not a change of the clip: a prepared clip reads as it always would.
  mutable FormatMaker make_;    // until Prepare hands it to the worker
  mutable std::jthread maker_;  // last: joined before the samples it writes are destroyed
};

}  // namespace engine
