// SdlAudioOutput: the mixer's sound on the desktop's audio device.
//
// Owns: the SDL audio subsystem and one opened device (48 kHz float stereo, pulled by SDL's
// callback), and the fraction of a frame carried between the main thread's calls.
// Depends on: SDL2, AudioOutput, AudioRenderer.
// Never: calls into the game or the mixer's main-thread side from SDL's audio thread; the
// callback only renders from the renderer it was connected to, which never locks or allocates.
// Design decision: the device's callback mixes each block itself from the commands the main
// thread posted, so a long frame (a scene load, a stall of 200 ms) changes nothing that is
// heard: the voices play on from the renderer's own positions. Connect swaps the renderer under
// SDL's device lock, the one moment the two threads wait for each other. The cost: a command is
// heard up to one block (about 21 ms) after it is posted.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int kRate = 48000;
  static constexpr int kBlockFrames = 1024;

  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  // False (with `error`) when no audio device can be opened; the game then stays silent.
  bool Open(std::string& error);

  int sampleRate() const override { return kRate; }
  int FramesWanted(double realSeconds) override;
  void Write(std::span<const float> frames) override { (void)frames; }
  bool pulls() const override { return true; }
  void Connect(AudioRenderer* renderer) override;

  // What SDL's callback does: `out.size() / 2` frames of interleaved stereo from the connected
  // renderer, silence without one. Public so a test thread can stand in for the device.
  void Fill(std::span<float> out);

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  bool started_ = false;
  AudioRenderer* renderer_ = nullptr;  // written only while the callback cannot run
  double carry_ = 0.0;
};

}  // namespace engine
