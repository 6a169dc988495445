/*
 * Fills a clip either at once, in the constructor, or later on a worker thread. The async
 * factories store a maker in an empty clip marked not ready; Prepare moves it to a thread, which
 * ends in the same Assign. The ready flag guards that hand-over.
 */
#include "engine/audio/AudioClip.h"

#include "platform/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> data)
    : name_(std::move(name)) {
  Assign(frequency, channels, std::move(data));
}

void AudioClip::Assign(int frequency, int channels, std::vector<float> data) {
  // The channel test precedes the modulo, so zero never divides; 3 samples in 2 channels leave 1
  // over and are refused.
  if (frequency <= 0 || (channels != 1 && channels != 2) || data.size() % channels != 0) {
    platform::Log::Error("Audio: clip '" + name_ + "' has a bad format (" +
                         std::to_string(frequency) + " Hz, " + std::to_string(channels) +
                         " channels, " + std::to_string(data.size()) +
                         " samples); it plays as silence");
    frequency_ = frequency > 0 ? frequency : 1;
    ready_.store(true, std::memory_order_release);  // ready, and empty
    return;
  }
  frequency_ = frequency;
  channels_ = channels;
  frames_ = static_cast<int>(data.size() / channels);
  data_ = std::move(data);
  // Set last: the release store makes the fields above visible to a thread that sees ready() as
  // true.
  ready_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::data() const {
  static const std::vector<float> kNone;
  return ready() ? data_ : kNone;
}

std::shared_ptr<AudioClip> AudioClip::CreateAsync(std::string name, int frequency, int channels,
                                                  Maker make) {
  auto clip =
      std::make_shared<AudioClip>(std::move(name), frequency, channels, std::vector<float>{});
  // The constructor marked the empty clip ready; no other thread has the pointer yet, so relaxed
  // order is enough.
  clip->ready_.store(false, std::memory_order_relaxed);
  clip->make_ = [frequency, channels, make = std::move(make)](std::stop_token stop) {
    return Made{frequency, channels, make(stop)};
  };
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateAsyncFormat(std::string name, FormatMaker make) {
  auto clip = std::make_shared<AudioClip>(std::move(name), 1, 1, std::vector<float>{});
  clip->ready_.store(false, std::memory_order_relaxed);
  clip->make_ = std::move(make);
  return clip;
}

void AudioClip::Prepare() const {
  if (!make_) return;
  auto* self = const_cast<AudioClip*>(this);
  maker_ = std::jthread([self, make = std::move(make_)](std::stop_token stop) {
    Made made = make(stop);
    if (!stop.stop_requested()) self->Assign(made.frequency, made.channels, std::move(made.data));
  });
  // A moved-from std::function has an unspecified state; clearing it makes a second Prepare return
  // early.
  make_ = nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<float> data) {
  return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(data));
}

}  // namespace engine
