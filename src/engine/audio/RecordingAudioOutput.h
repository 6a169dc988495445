// RecordingAudioOutput: a headless output that keeps what was played - every sound started,
// and the mixed sound itself - for tests and the script driver.
//
// Owns: the play reports and the mixed frames (stereo float), up to a cap.
// Depends on: NullAudioOutput (takes the real time passed, like the silent output).
// Never: plays anything.
// Design decision: the mix is kept up to `maxSeconds` (60 s by default), then only counted, so a
// long scripted run does not grow without bound; the cost is that later sound is not kept.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/NullAudioOutput.h"

namespace engine {

class RecordingAudioOutput : public NullAudioOutput {
 public:
  explicit RecordingAudioOutput(int sampleRate = 48000, double maxSeconds = 60.0)
      : NullAudioOutput(sampleRate),
        maxSamples_(static_cast<std::size_t>(maxSeconds * sampleRate) * 2) {}

  void Write(std::span<const float> frames) override;
  void Started(const PlayReport& report) override { plays_.push_back(report); }
  bool keepsSound() const override { return true; }

  const std::vector<PlayReport>& plays() const { return plays_; }
  const std::vector<float>& samples() const { return samples_; }  // interleaved stereo
  long long framesWritten() const { return framesWritten_; }
  // The largest magnitude of either channel in frames [from, to) of what was kept.
  float Peak(long long fromFrame, long long toFrame) const;
  void Clear();

 private:
  std::vector<PlayReport> plays_;
  std::vector<float> samples_;
  std::size_t maxSamples_;
  long long framesWritten_ = 0;
};

}  // namespace engine
