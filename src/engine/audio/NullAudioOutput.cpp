#include "engine/audio/NullAudioOutput.h"

#include <cmath>

namespace engine {

int NullAudioOutput::FramesWanted(double realSeconds) {
  carry_ += realSeconds * sampleRate_;
  // The small slack keeps sums such as 60 x (1/60 s) from falling one frame short.
  const double whole = std::floor(carry_ + 1e-6);
  carry_ -= whole;
  return static_cast<int>(whole);
}

}  // namespace engine
