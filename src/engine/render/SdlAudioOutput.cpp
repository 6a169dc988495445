/*
 * Feeds interleaved stereo float samples to an SDL device through its queue, with no callback. The
 * caller asks how many frames are missing from the queue, then writes samples; before a successful
 * Open the answer is zero and writes are dropped.
 */
#include "engine/render/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
constexpr int kFrameBytes = 2 * static_cast<int>(sizeof(float));
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  // The subsystem is released even when it started but no device could be opened.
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
  wanted.samples = 1024;
  wanted.callback = nullptr;  // queued
  SDL_AudioSpec got{};
  // The final 0 allows no format changes, so SDL converts if the hardware differs and kRate stays
  // true.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL opens devices paused; without this the queue would never drain.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

int SdlAudioOutput::FramesWanted(double realSeconds) {
  (void)realSeconds;
  if (device_ == 0) return 0;
  // Bytes become stereo frames of 8 bytes. The target is 48000 * 0.06 = 2880 frames, so 8000
  // queued bytes are 1000 frames and 1880 are wanted.
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kFrameBytes;
  const int target = static_cast<int>(kRate * kQueueSeconds);
  return std::max(0, target - queued);
}

void SdlAudioOutput::Write(std::span<const float> frames) {
  if (device_ == 0 || frames.empty()) return;
  SDL_QueueAudio(device_, frames.data(), static_cast<Uint32>(frames.size_bytes()));
}

}  // namespace engine
