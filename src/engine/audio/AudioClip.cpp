#include "engine/audio/AudioClip.h"

#include "platform/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> data)
    : name_(std::move(name)) {
  if (frequency <= 0 || (channels != 1 && channels != 2) || data.size() % channels != 0) {
    platform::Log::Error("Audio: clip '" + name_ + "' has a bad format (" +
                         std::to_string(frequency) + " Hz, " + std::to_string(channels) +
                         " channels, " + std::to_string(data.size()) +
                         " samples); it plays as silence");
    frequency_ = frequency > 0 ? frequency : 1;
    return;
  }
  frequency_ = frequency;
  channels_ = channels;
  frames_ = static_cast<int>(data.size() / channels);
  data_ = std::move(data);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<float> data) {
  return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(data));
}

}  // namespace engine
