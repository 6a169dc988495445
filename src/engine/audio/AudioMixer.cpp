#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

std::int64_t PitchSteps(float pitch) {
  const float clamped = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.05f, 4.0f);
  return std::max<std::int64_t>(1, std::llround(clamped * AudioCommand::kPitchOne));
}

}  // namespace

AudioMixer::AudioMixer()
    : renderer_(std::make_unique<AudioRenderer>(48000)),
      output_(std::make_unique<NullAudioOutput>()) {}

AudioMixer::~AudioMixer() {
  // The device's thread stops with its output, before the renderer and the clips go.
  if (output_) output_->Connect(nullptr);
  output_.reset();
}

AudioOutput& AudioMixer::SetOutput(std::unique_ptr<AudioOutput> output) {
  output_->Connect(nullptr);
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
  // No thread renders now: the renderer starts afresh at the new rate, and every voice is posted
  // again from the position the main thread followed. A position's fraction is counted in
  // output frames; a new rate starts it on a whole frame.
  renderer_->Reset(output_->sampleRate());
  held_.clear();
  backlog_.clear();
  for (Voice& voice : voices_) {
    voice.remainder = 0;
    voice.posted = false;
  }
  if (output_->pulls()) output_->Connect(renderer_.get());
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
  for (Voice& voice : voices_) {
    if (voice.source == &source && !voice.oneShot) Remove(voice);
  }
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
    Remove(*oldest);
    voices_.erase(oldest);
  }
  output_->Started(PlayReport{voice.clip->name(), voice.source->gameObject().name,
                              voice.source->volume * voice.volumeScale, voice.oneShot,
                              Time::frameCount});
  voice.id = nextVoice_++;
  if (nextVoice_ == 0) nextVoice_ = 1;
  voices_.push_back(std::move(voice));
}

void AudioMixer::Remove(Voice& voice) {
  if (voice.posted) Post(AudioCommand{.kind = AudioCommand::Kind::Stop, .voice = voice.id});
  voice.posted = false;
}

void AudioMixer::StopAll(const AudioSource& source) {
  for (Voice& voice : voices_) {
    if (voice.source == &source) Remove(voice);
  }
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

bool AudioMixer::IsPlayingMain(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source == &source && !v.oneShot; });
}

std::vector<SpatialGains::Heard> AudioMixer::HeardFrom(const AudioSource& source) const {
  std::vector<SpatialGains::Heard> heard;
  const SpatialGains::Listener listener = SpatialGains::FromCamera();
  for (const Voice& voice : voices_) {
    if (voice.source != &source) continue;
    SpatialGains::Heard one =
        SpatialGains::For(listener, source.transform().position(), source.spatialBlend,
                          source.minDistance, source.maxDistance);
    if (voice.oneShot) {
      heard.push_back(one);
    } else {
      heard.insert(heard.begin(), one);
    }
  }
  return heard;
}

AudioCommand AudioMixer::CommandFor(const Voice& voice, bool paused,
                                    const SpatialGains::Listener& listener, float overall) const {
  const AudioSource& source = *voice.source;
  const float groupVolume = source.group == AudioGroup::Music ? musicVolume_ : effectsVolume_;
  const float gain =
      source.mute ? 0.0f : Clamp01(source.volume) * voice.volumeScale * groupVolume * overall;
  const SpatialGains::Heard heard =
      SpatialGains::For(listener, source.transform().position(), source.spatialBlend,
                        source.minDistance, source.maxDistance);
  return AudioCommand{.kind = AudioCommand::Kind::Update,
                      .voice = voice.id,
                      .gainLeft = gain * heard.left,
                      .gainRight = gain * heard.right,
                      .pitch = PitchSteps(source.pitch),
                      .loops = !voice.oneShot && source.loop,
                      .paused = paused};
}

void AudioMixer::Post(AudioCommand command) {
  if (!backlog_.empty() || !renderer_->Post(command)) backlog_.push_back(command);
}

void AudioMixer::FlushBacklog() {
  while (!backlog_.empty() && renderer_->Post(backlog_.front())) backlog_.pop_front();
}

void AudioMixer::TakeReleased() {
  std::uint32_t id = 0;
  while (renderer_->TakeReleased(id)) held_.erase(id);
}

void AudioMixer::MixAudio() {
  const int frames = std::max(output_->FramesWanted(Time::unscaledDeltaTime), 0);
  const bool keeps = output_->keepsSound();
  if (keeps) {
    TakeReleased();
    FlushBacklog();
  }
  const SpatialGains::Listener listener =
      keeps ? SpatialGains::FromCamera() : SpatialGains::Listener{};
  const float overall = listenerVolume_ * masterVolume_;
  for (Voice& voice : voices_) {
    const bool paused = listenerPaused_ && !voice.source->ignoreListenerPause;
    if (!voice.clip->ready()) {
      // Still being made, or not yet asked for: silent, and it starts from its beginning.
      if (keeps && !paused) voice.clip->Prepare();
      continue;
    }
    const std::int64_t pitch = PitchSteps(voice.source->pitch);
    if (keeps) {
      AudioCommand command = CommandFor(voice, paused, listener, overall);
      if (!voice.posted) {
        command.kind = AudioCommand::Kind::Start;
        command.clip = voice.clip.get();
        command.frame = voice.frame;
        command.remainder = voice.remainder;
        held_[voice.id] = voice.clip;
        voice.posted = true;
        voice.last = command;
        Post(command);
      } else if (command.gainLeft != voice.last.gainLeft ||
                 command.gainRight != voice.last.gainRight || command.pitch != voice.last.pitch ||
                 command.loops != voice.last.loops || command.paused != voice.last.paused) {
        voice.last = command;
        Post(command);
      }
    }
    if (!paused) AdvanceVoice(voice, frames, pitch);
  }
  if (keeps && !output_->pulls()) {
    mix_.resize(static_cast<std::size_t>(frames) * 2);
    renderer_->Render(mix_);
    output_->Write(mix_);
  }
  // A voice that ended by itself ends in the renderer by itself too; one that ran past the end
  // its loop flag gave is told so, so it cannot go on there.
  for (Voice& voice : voices_) {
    if (voice.ended && voice.posted && voice.last.loops) {
      voice.last.loops = false;
      Post(voice.last);
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

// The renderer's position steps summed up: after k steps from (frame, remainder) the position is
// frame + k * stepFrames + (remainder + k * stepRemainder) / denominator. A clip that does not
// loop has ended once that passes its length; a looping one wraps at the start of a step, so the
// position before the last step is wrapped and the last step added to it, as the renderer leaves
// it.
void AudioMixer::AdvanceVoice(Voice& voice, int frames, std::int64_t pitch) const {
  const AudioClip& clip = *voice.clip;
  const std::int64_t length = clip.samples();
  if (length == 0) {
    voice.ended = true;
    return;
  }
  const bool loops = !voice.oneShot && voice.source->loop;
  const std::int64_t denominator = std::int64_t{output_->sampleRate()} * AudioCommand::kPitchOne;
  const std::int64_t stepTotal = std::int64_t{clip.frequency()} * pitch;
  const std::int64_t stepFrames = stepTotal / denominator;
  const std::int64_t stepRemainder = stepTotal % denominator;
  const auto advance = [&](std::int64_t steps) {
    const std::int64_t fraction = voice.remainder + steps * stepRemainder;
    voice.frame += steps * stepFrames + fraction / denominator;
    voice.remainder = fraction % denominator;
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
