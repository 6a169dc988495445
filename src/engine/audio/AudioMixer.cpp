#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

AudioMixer::AudioMixer() : output_(std::make_unique<NullAudioOutput>()) {}
AudioMixer::~AudioMixer() = default;

AudioOutput& AudioMixer::SetOutput(std::unique_ptr<AudioOutput> output) {
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
  // A position's fraction is counted in output frames; a new rate starts it on a whole frame.
  for (Voice& voice : voices_) voice.remainder = 0;
  return *output_;
}

void AudioMixer::SetListenerVolume(float volume) { listenerVolume_ = Clamp01(volume); }

void AudioMixer::SetVolumeSettings(float master, float music, float effects) {
  masterVolume_ = Clamp01(master);
  musicVolume_ = Clamp01(music);
  effectsVolume_ = Clamp01(effects);
}

void AudioMixer::PlayMain(AudioSource& source, std::shared_ptr<const AudioClip> clip) {
  // Play restarts: the source's earlier main sound ends, its one-shots go on.
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
  Start(Voice{.source = &source, .clip = std::move(clip), .oneShot = false});
}

void AudioMixer::PlayOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                             float volumeScale) {
  Start(Voice{
      .source = &source, .clip = std::move(clip), .volumeScale = volumeScale, .oneShot = true});
}

void AudioMixer::Start(Voice voice) {
  if (voices_.size() >= kMaxVoices) {
    const auto oldest =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
    if (oldest == voices_.end()) return;  // all main voices: the new sound waits for none
    voices_.erase(oldest);
  }
  output_->Started(PlayReport{voice.clip->name(), voice.source->gameObject().name,
                              voice.source->volume * voice.volumeScale, voice.oneShot,
                              Time::frameCount});
  voices_.push_back(std::move(voice));
}

void AudioMixer::StopAll(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

bool AudioMixer::IsPlayingMain(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source == &source && !v.oneShot; });
}

void AudioMixer::MixAudio() {
  const int frames = std::max(output_->FramesWanted(Time::unscaledDeltaTime), 0);
  if (!output_->keepsSound()) {
    for (Voice& voice : voices_) {
      if (listenerPaused_ && !voice.source->ignoreListenerPause) continue;
      AdvanceVoice(voice, frames);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    return;
  }
  mix_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  for (Voice& voice : voices_) {
    if (listenerPaused_ && !voice.source->ignoreListenerPause) continue;
    MixVoice(voice, frames);
  }
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  const float overall = listenerVolume_ * masterVolume_;
  for (float& sample : mix_) sample = std::clamp(sample * overall, -1.0f, 1.0f);
  output_->Write(mix_);
}

void AudioMixer::MixVoice(Voice& voice, int frames) {
  const AudioClip& clip = *voice.clip;
  const AudioSource& source = *voice.source;
  if (!clip.ready()) {
    // Still being made, or not yet asked for: silent, and it starts from its beginning.
    if (output_->keepsSound()) clip.Prepare();
    return;
  }
  const std::int64_t length = clip.samples();
  if (length == 0) {
    voice.ended = true;
    return;
  }
  const bool loops = !voice.oneShot && source.loop;
  const float groupVolume = source.group == AudioGroup::Music ? musicVolume_ : effectsVolume_;
  const float gain = source.mute ? 0.0f : Clamp01(source.volume) * voice.volumeScale * groupVolume;
  const std::int64_t outRate = output_->sampleRate();
  const std::int64_t stepFrames = clip.frequency() / outRate;
  const std::int64_t stepRemainder = clip.frequency() % outRate;
  for (int i = 0; i < frames; ++i) {
    if (voice.frame >= length) {
      if (!loops) {
        voice.ended = true;
        return;
      }
      voice.frame %= length;
    }
    const auto a = static_cast<int>(voice.frame);
    const std::int64_t next = voice.frame + 1;
    const int b = next < length ? static_cast<int>(next) : (loops ? 0 : -1);
    const float t = static_cast<float>(voice.remainder) / static_cast<float>(outRate);
    for (int channel = 0; channel < 2; ++channel) {
      const float first = clip.Sample(a, channel);
      const float second = b >= 0 ? clip.Sample(b, channel) : 0.0f;
      mix_[static_cast<std::size_t>(i) * 2 + channel] += gain * (first + (second - first) * t);
    }
    voice.frame += stepFrames;
    voice.remainder += stepRemainder;
    if (voice.remainder >= outRate) {
      voice.remainder -= outRate;
      ++voice.frame;
    }
  }
  // A clip whose last frame was written in this mix has ended now, not a frame later.
  if (!loops && voice.frame >= length) voice.ended = true;
}

// MixVoice's position steps summed up: after k steps from (frame, remainder) the position is
// frame + k * stepFrames + (remainder + k * stepRemainder) / outRate. A clip that does not loop
// has ended once that passes its length; a looping one wraps at the start of a step, so the
// position before the last step is wrapped and the last step added to it, as MixVoice leaves it.
void AudioMixer::AdvanceVoice(Voice& voice, int frames) const {
  const AudioClip& clip = *voice.clip;
  if (!clip.ready()) return;
  const std::int64_t length = clip.samples();
  if (length == 0) {
    voice.ended = true;
    return;
  }
  const bool loops = !voice.oneShot && voice.source->loop;
  const std::int64_t outRate = output_->sampleRate();
  const std::int64_t stepFrames = clip.frequency() / outRate;
  const std::int64_t stepRemainder = clip.frequency() % outRate;
  const auto advance = [&](std::int64_t steps) {
    const std::int64_t fraction = voice.remainder + steps * stepRemainder;
    voice.frame += steps * stepFrames + fraction / outRate;
    voice.remainder = fraction % outRate;
  };
  if (!loops) {
    if (voice.frame < length) advance(frames);
    if (voice.frame >= length) voice.ended = true;
    return;
  }
  if (frames == 0) return;
  advance(frames - 1);
  voice.frame %= length;
  advance(1);
}

}  // namespace engine
