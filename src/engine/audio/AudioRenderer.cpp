/*
 * Mixes a block by resampling each live voice's clip to the output rate with linear interpolation
 * and adding it at a ramped gain. The queued commands are drained first, so a Start or Stop takes
 * effect in the very block that reads it. A Stop, an empty clip or running out of frames only
 * flags a voice as ended; ReleaseEnded then frees its slot after the mix and sends its id back
 * through released_.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioRenderer::AudioRenderer(int outputRate) : outputRate_(outputRate) {
  // Room is taken here, on construction, because later pushes check the capacity first and so
  // never allocate on the mixing thread.
  unreported_.reserve(static_cast<std::size_t>(kMaxVoices) * 2);
}

bool AudioRenderer::TakeReleased(std::uint32_t& voice) {
  std::optional<std::uint32_t> next = released_.TryPop();
  if (!next) return false;
  voice = *next;
  return true;
}

void AudioRenderer::Render(std::span<float> out) {
  while (std::optional<AudioCommand> command = commands_.TryPop()) Apply(*command);
  std::fill(out.begin(), out.end(), 0.0f);
  for (int i = 0; i < count_; ++i) {
    if (!voices_[i].paused && !voices_[i].ended) MixVoice(voices_[i], out);
  }
  // Clamped once after the sum, since voices that are each within range can add up beyond it.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
  ReleaseEnded();
}

void AudioRenderer::Apply(const AudioCommand& command) {
  switch (command.kind) {
    case AudioCommand::Kind::Start: {
      // A voice that cannot start is still reported as released, at the end of this same block, so
      // the main thread does not wait for it.
      if (count_ == kMaxVoices || command.clip == nullptr) {
        if (unreported_.size() < unreported_.capacity()) unreported_.push_back(command.voice);
        return;
      }
      Voice& voice = voices_[count_++];
      voice = Voice{.id = command.voice,
                    .clip = command.clip,
                    .frame = command.frame,
                    .remainder = command.remainder,
                    .pitch = std::max<std::int64_t>(command.pitch, 1),
                    .gain = {command.gainLeft, command.gainRight},
                    .target = {command.gainLeft, command.gainRight},
                    .loops = command.loops,
                    .paused = command.paused};
      return;
    }
    case AudioCommand::Kind::Update:
      if (Voice* voice = Find(command.voice)) {
        Retarget(*voice, command.gainLeft, command.gainRight);
        voice->pitch = std::max<std::int64_t>(command.pitch, 1);
        voice->loops = command.loops;
        voice->paused = command.paused;
      }
      return;
    case AudioCommand::Kind::Stop:
      if (Voice* voice = Find(command.voice)) voice->ended = true;
      return;
  }
}

AudioRenderer::Voice* AudioRenderer::Find(std::uint32_t id) {
  for (int i = 0; i < count_; ++i) {
    // Ended voices keep their slot until ReleaseEnded, so an Update that follows a Stop in the
    // same block finds nothing and is ignored.
    if (voices_[i].id == id && !voices_[i].ended) return &voices_[i];
  }
  return nullptr;
}

void AudioRenderer::Retarget(Voice& voice, float left, float right) {
  // Without this, repeating the same gains would restart the ramp each time and delay its arrival.
  if (voice.target[0] == left && voice.target[1] == right) return;
  voice.target[0] = left;
  voice.target[1] = right;
  // Measured from the current gain, not the old target, so a change in mid-ramp carries on without
  // a jump.
  voice.step[0] = (left - voice.gain[0]) / kRampFrames;
  voice.step[1] = (right - voice.gain[1]) / kRampFrames;
  voice.rampLeft = kRampFrames;
}

void AudioRenderer::MixVoice(Voice& voice, std::span<float> out) const {
  const AudioClip& clip = *voice.clip;
  const std::int64_t length = clip.samples();
  if (length == 0) {
    voice.ended = true;
    return;
  }
  // Positions are whole frames plus a remainder over this denominator, so no rounding builds up. A
  // 44100 Hz clip at kPitchOne into 48000 Hz steps 0 frames and 44100/48000; the second step
  // reaches 88200/48000, which is frame 1 and 40200/48000.
  const std::int64_t denominator = std::int64_t{outputRate_} * AudioCommand::kPitchOne;
  const std::int64_t stepTotal = std::int64_t{clip.frequency()} * voice.pitch;
  const std::int64_t stepFrames = stepTotal / denominator;
  const std::int64_t stepRemainder = stepTotal % denominator;
  const auto frames = static_cast<int>(out.size() / 2);
  for (int i = 0; i < frames; ++i) {
    if (voice.frame >= length) {
      if (!voice.loops) {
        voice.ended = true;
        return;
      }
      // A modulo rather than a subtraction, as one step can pass the end of a short clip more than
      // once.
      voice.frame %= length;
    }
    if (voice.rampLeft > 0) {
      // The last step lands on the target exactly, leaving no float error from the added steps.
      if (--voice.rampLeft == 0) {
        voice.gain[0] = voice.target[0];
        voice.gain[1] = voice.target[1];
      } else {
        voice.gain[0] += voice.step[0];
        voice.gain[1] += voice.step[1];
      }
    }
    const auto a = static_cast<int>(voice.frame);
    const std::int64_t next = voice.frame + 1;
    // The last frame blends into the first one when looping, otherwise into silence (-1).
    const int b = next < length ? static_cast<int>(next) : (voice.loops ? 0 : -1);
    const float t = static_cast<float>(static_cast<double>(voice.remainder) / denominator);
    for (int channel = 0; channel < 2; ++channel) {
      const float first = clip.Sample(a, channel);
      const float second = b >= 0 ? clip.Sample(b, channel) : 0.0f;
      out[static_cast<std::size_t>(i) * 2 + channel] +=
          voice.gain[channel] * (first + (second - first) * t);
    }
    voice.frame += stepFrames;
    voice.remainder += stepRemainder;
    // Both parts are below the denominator, so one carry is enough.
    if (voice.remainder >= denominator) {
      voice.remainder -= denominator;
      ++voice.frame;
    }
  }
  // A clip whose last frame was written in this block has ended now, not a block later.
  if (!voice.loops && voice.frame >= length) voice.ended = true;
}

void AudioRenderer::ReleaseEnded() {
  // Reports held back earlier go first, so the main thread learns of releases in order.
  std::size_t kept = 0;
  for (std::uint32_t id : unreported_) {
    if (!released_.TryPush(id)) unreported_[kept++] = id;
  }
  unreported_.resize(kept);
  int live = 0;
  for (int i = 0; i < count_; ++i) {
    if (voices_[i].ended) {
      std::uint32_t id = voices_[i].id;
      if (!released_.TryPush(id) && unreported_.size() < unreported_.capacity()) {
        unreported_.push_back(id);
      }
      continue;
    }
    // Live voices move down over the freed slots in order, keeping the first count_ entries dense.
    if (live != i) voices_[live] = voices_[i];
    ++live;
  }
  count_ = live;
}

void AudioRenderer::Reset(int outputRate) {
  outputRate_ = outputRate;
  while (commands_.TryPop()) {
  }
  while (released_.TryPop()) {
  }
  unreported_.clear();
  count_ = 0;
}

}  // namespace engine
