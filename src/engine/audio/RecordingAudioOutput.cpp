/*
 * Stores mixed samples until the cap is full, while the frame count keeps rising.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RecordingAudioOutput::Write(std::span<const float> frames) {
  framesWritten_ += static_cast<long long>(frames.size() / 2);
  // With room for 4 samples, a write of 10 stores 4 but counts 5 frames.
  const std::size_t room = maxSamples_ - std::min(maxSamples_, samples_.size());
  const std::size_t kept = std::min(room, frames.size());
  samples_.insert(samples_.end(), frames.begin(), frames.begin() + kept);
}

float RecordingAudioOutput::Peak(long long fromFrame, long long toFrame) const {
  const auto kept = static_cast<long long>(samples_.size() / 2);
  float peak = 0.0f;
  // Clipping to the kept frames makes an empty or wholly unkept range give 0.
  for (long long f = std::max(fromFrame, 0LL); f < std::min(toFrame, kept); ++f) {
    peak = std::max({peak, std::abs(samples_[f * 2]), std::abs(samples_[f * 2 + 1])});
  }
  return peak;
}

void RecordingAudioOutput::Clear() {
  plays_.clear();
  samples_.clear();
  framesWritten_ = 0;
}

}  // namespace engine
