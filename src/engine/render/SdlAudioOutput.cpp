#include "engine/render/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioRenderer.h"

namespace engine {

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a callback under way
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  started_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBlockFrames;
  wanted.callback = &SdlAudioOutput::Callback;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // Rate, format and channels exactly as asked (SDL converts if the device differs).
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

int SdlAudioOutput::FramesWanted(double realSeconds) {
  // The main thread follows play positions by real time; the device takes what it takes.
  carry_ += realSeconds * kRate;
  const double whole = std::floor(carry_ + 1e-6);
  carry_ -= whole;
  return static_cast<int>(whole);
}

void SdlAudioOutput::Connect(AudioRenderer* renderer) {
  if (device_ != 0) SDL_LockAudioDevice(device_);
  renderer_ = renderer;
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Fill(std::span<float> out) {
  if (renderer_ == nullptr) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  renderer_->Render(out);
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* samples = reinterpret_cast<float*>(stream);
  static_cast<SdlAudioOutput*>(self)->Fill(
      std::span<float>(samples, static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace engine
