// The device side of the mixer: SDL's callback is played here by a test thread that asks for
// blocks at the device's pace, while the main thread steps the world - and stops stepping for
// 200 ms. The sound must go on through the stall without a gap or a click.
#include <gtest/gtest.h>

#if SHELTER_TEST_WINDOW
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SdlAudioOutput.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = engine::SdlAudioOutput::kRate;
constexpr int kBlock = 256;
constexpr float kLevel = 0.5f;
constexpr double kHz = 440.0;

// One second of a sine that makes whole cycles, so it loops without a seam.
std::shared_ptr<engine::AudioClip> Sine() {
  std::vector<float> samples(kRate);
  for (int i = 0; i < kRate; ++i) {
    samples[static_cast<std::size_t>(i)] =
        kLevel * static_cast<float>(std::sin(2.0 * std::numbers::pi * kHz * i / kRate));
  }
  return engine::AudioClip::Create("Hum", kRate, 1, std::move(samples));
}

TEST(AudioThreadTest, AStalledMainThreadIsNotHeard) {
  engine::World world;
  auto& mixer = world.GetOrAddSystem<engine::AudioMixer>();
  auto& device = static_cast<engine::SdlAudioOutput&>(
      mixer.SetOutput(std::make_unique<engine::SdlAudioOutput>()));  // no device opened
  auto& hum = world.CreateGameObject("Dryer").AddComponent<engine::AudioSource>();
  hum.clip = Sine();
  hum.loop = true;

  // The device: a block every kBlock frames of real time, as SDL's thread would ask.
  std::vector<float> heard;
  heard.reserve(static_cast<std::size_t>(kRate) * 2 * 4);
  std::atomic<bool> running{true};
  std::atomic<long long> blocks{0};
  std::thread callback([&] {
    std::vector<float> block(kBlock * 2);
    auto due = Clock::now();
    while (running.load()) {
      device.Fill(block);
      heard.insert(heard.end(), block.begin(), block.end());
      blocks.fetch_add(1);
      due += std::chrono::microseconds(1'000'000LL * kBlock / kRate);
      std::this_thread::sleep_until(due);
    }
  });

  const auto frame = [&world] {
    world.Step(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  };
  frame();
  hum.Play();
  for (int i = 0; i < 20; ++i) frame();
  const long long beforeStall = blocks.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the long frame
  const long long duringStall = blocks.load() - beforeStall;
  world.Step(0.2);
  for (int i = 0; i < 20; ++i) frame();
  running = false;
  callback.join();

  // The device was asked for sound all through the stall (a little slack for a busy machine).
  EXPECT_GE(duringStall, 200LL * kRate / 1000 / kBlock - 8);
  // From the first sound on, every frame is the sine: no silent stretch, no step between two
  // frames larger than the sine's own steepest step.
  std::size_t first = 0;
  while (first < heard.size() && heard[first] == 0.0f) first += 2;
  ASSERT_LT(first, heard.size());
  const float steepest = static_cast<float>(kLevel * 2.0 * std::numbers::pi * kHz / kRate);
  float largestStep = 0.0f;
  int longestQuiet = 0;
  int quiet = 0;
  for (std::size_t i = first + 2; i < heard.size(); i += 2) {
    largestStep = std::max(largestStep, std::abs(heard[i] - heard[i - 2]));
    quiet = std::abs(heard[i]) < 1e-3f ? quiet + 1 : 0;
    longestQuiet = std::max(longestQuiet, quiet);
  }
  const auto frames = static_cast<long long>((heard.size() - first) / 2);
  EXPECT_GT(frames, kRate * 6 / 10);  // the stall and the frames around it
  EXPECT_LE(largestStep, steepest * 1.01f);
  EXPECT_LE(longestQuiet, 2);  // a sine passes zero in a frame or two, never longer
  EXPECT_TRUE(hum.isPlaying());
  mixer.SetOutput(nullptr);
}

// Voices stopped while the device holds them are let go by the device, and only then does the
// mixer let go of their clips.
TEST(AudioThreadTest, ClipsAreHeldUntilTheDeviceReleasesTheirVoices) {
  engine::World world;
  auto& mixer = world.GetOrAddSystem<engine::AudioMixer>();
  auto& device = static_cast<engine::SdlAudioOutput&>(
      mixer.SetOutput(std::make_unique<engine::SdlAudioOutput>()));
  auto& source = world.CreateGameObject("Dog").AddComponent<engine::AudioSource>();
  std::weak_ptr<engine::AudioClip> watched;
  {
    auto bark = Sine();
    watched = bark;
    source.PlayOneShot(bark);
  }
  world.Step(1.0 / 60.0);  // posted to the device
  source.Stop();
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(watched.expired());  // the device has not rendered since: it may still read it
  EXPECT_EQ(mixer.heldClipCount(), 1);
  std::vector<float> block(kBlock * 2);
  std::thread([&] { device.Fill(block); }).join();
  world.Step(1.0 / 60.0);
  EXPECT_EQ(mixer.heldClipCount(), 0);
  EXPECT_TRUE(watched.expired());
}

}  // namespace
#endif
