// The mixer's two threads without a sound device: an output that pulls, played by a test
// thread at a device's pace, while the main thread starts, moves and stops voices and stalls.
// Run under the thread sanitizer too (the SDL device is not built there).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 48000;
constexpr int kBlock = 256;

// A device that mixes on its own thread, as the SDL one does.
class PullingOutput : public engine::AudioOutput {
 public:
  int sampleRate() const override { return kRate; }
  int FramesWanted(double realSeconds) override {
    carry_ += realSeconds * kRate;
    const double whole = std::floor(carry_ + 1e-6);
    carry_ -= whole;
    return static_cast<int>(whole);
  }
  void Write(std::span<const float>) override {}
  bool pulls() const override { return true; }
  void Connect(engine::AudioRenderer* renderer) override { renderer_ = renderer; }
  engine::AudioRenderer* renderer() const { return renderer_; }

 private:
  engine::AudioRenderer* renderer_ = nullptr;
  double carry_ = 0.0;
};

std::shared_ptr<engine::AudioClip> Sine(double hz, float level) {
  std::vector<float> samples(kRate);
  for (int i = 0; i < kRate; ++i) {
    samples[static_cast<std::size_t>(i)] =
        level * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
  }
  return engine::AudioClip::Create("Tone", kRate, 1, std::move(samples));
}

TEST(MixingThreadTest, TheDeviceThreadPlaysOnThroughAStallWhileVoicesComeAndGo) {
  engine::World world;
  auto& mixer = world.GetOrAddSystem<engine::AudioMixer>();
  auto& device = static_cast<PullingOutput&>(mixer.SetOutput(std::make_unique<PullingOutput>()));
  ASSERT_NE(device.renderer(), nullptr);
  world.CreateGameObject("Eyes").AddComponent<engine::Camera>();
  auto& hum = world.CreateGameObject("Dryer").AddComponent<engine::AudioSource>();
  hum.clip = Sine(440.0, 0.3f);
  hum.loop = true;
  hum.spatialBlend = 1.0f;
  auto& dog = world.CreateGameObject("Dog").AddComponent<engine::AudioSource>();
  dog.spatialBlend = 1.0f;
  auto bark = Sine(660.0, 0.2f);

  std::vector<float> heard;
  heard.reserve(static_cast<std::size_t>(kRate) * 2 * 4);
  std::atomic<bool> running{true};
  std::thread deviceThread([&] {
    std::vector<float> block(kBlock * 2);
    auto due = Clock::now();
    while (running.load()) {
      device.renderer()->Render(block);
      heard.insert(heard.end(), block.begin(), block.end());
      due += std::chrono::microseconds(1'000'000LL * kBlock / kRate);
      std::this_thread::sleep_until(due);
    }
  });
  const auto frame = [&world](int i) {
    world.Step(1.0 / 60.0);
    (void)i;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  };
  frame(0);
  hum.Play();
  for (int i = 0; i < 30; ++i) {
    // The hum circles the listener; the dog barks now and then and is stopped once.
    hum.transform().localPosition =
        engine::Vector3(3.0f * std::sin(i * 0.2f), 0.0f, 3.0f * std::cos(i * 0.2f));
    if (i % 5 == 0) dog.PlayOneShot(bark);
    if (i == 12) dog.Stop();
    frame(i);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the stall
  world.Step(0.2);
  for (int i = 0; i < 10; ++i) frame(i);
  hum.Stop();
  dog.Stop();
  for (int i = 0; i < 10; ++i) frame(i);
  running = false;
  deviceThread.join();
  world.Step(1.0 / 60.0);  // the releases come back

  // Sound all through the stall: no 10 ms of silence between the first sound and the stop.
  std::size_t first = 0;
  while (first < heard.size() && heard[first] == 0.0f) first += 2;
  ASSERT_LT(first, heard.size());
  int quiet = 0;
  int longestQuiet = 0;
  const std::size_t stopAt = heard.size() - static_cast<std::size_t>(kRate / 4) * 2;
  for (std::size_t i = first; i < stopAt; i += 2) {
    quiet = std::abs(heard[i]) + std::abs(heard[i + 1]) < 1e-4f ? quiet + 1 : 0;
    longestQuiet = std::max(longestQuiet, quiet);
  }
  EXPECT_LT(longestQuiet, kRate / 100);
  // Once stopped and released, nothing is held for the device.
  EXPECT_EQ(mixer.heldClipCount(), 0);
  EXPECT_EQ(mixer.voiceCount(), 0);
  mixer.SetOutput(nullptr);
}

}  // namespace
