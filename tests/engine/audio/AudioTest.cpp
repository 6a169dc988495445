// Sources, one-shots, the listener and the recording output, on clips whose mix can be read
// off exactly (constant levels), and the generated game sounds.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/core/Functions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

constexpr long long kFramesPerStep = 800;  // 48 kHz output, 1/60 s frames

// A clip holding one level throughout, so the mix is a sum of known levels.
std::shared_ptr<AudioClip> Level(const char* name, float level, double seconds) {
  const auto frames = static_cast<std::size_t>(seconds * 22050);
  return AudioClip::Create(name, 22050, 1, std::vector<float>(frames, level));
}

class AudioTest : public WorldFixture {
 protected:
  AudioTest() {
    output = &static_cast<engine::RecordingAudioOutput&>(
        world->GetOrAddSystem<engine::AudioMixer>().SetOutput(
            std::make_unique<engine::RecordingAudioOutput>()));
  }

  AudioSource& MakeSource(const std::string& name) {
    return world->CreateGameObject(name).AddComponent<AudioSource>();
  }
  // The level of the left channel in the middle of output step `step` (1 = the first Step).
  float LevelInStep(long long step) const {
    return output->samples()[static_cast<std::size_t>(((step - 1) * kFramesPerStep + 400) * 2)];
  }

  engine::RecordingAudioOutput* output = nullptr;
};

TEST_F(AudioTest, OneShotsLayerOverTheMainClipAtTheSourceVolumeTimesTheirScale) {
  AudioSource& car = MakeSource("Car");
  car.clip = Level("Engine", 0.2f, 1.0);
  car.loop = true;
  car.volume = 0.5f;
  car.Play();
  Step(10);
  car.PlayOneShot(Level("Horn", 0.4f, 10.0 / 60.0), 0.7f);
  car.PlayOneShot(Level("Horn", 0.4f, 10.0 / 60.0), 0.7f);  // two at once add up
  Step(30);

  EXPECT_NEAR(LevelInStep(5), 0.5f * 0.2f, 1e-5f);
  EXPECT_NEAR(LevelInStep(15), 0.5f * 0.2f + 2 * 0.5f * 0.7f * 0.4f, 1e-5f);
  EXPECT_NEAR(LevelInStep(25), 0.5f * 0.2f, 1e-5f);  // the horns ended; the engine goes on
  EXPECT_TRUE(car.isPlaying());
  EXPECT_EQ(world->GetOrAddSystem<engine::AudioMixer>().voiceCount(), 1);

  ASSERT_EQ(output->plays().size(), 3u);
  EXPECT_EQ(output->plays()[0].clip, "Engine");
  EXPECT_FALSE(output->plays()[0].oneShot);
  EXPECT_EQ(output->plays()[1].clip, "Horn");
  EXPECT_EQ(output->plays()[1].source, "Car");
  EXPECT_TRUE(output->plays()[1].oneShot);
  EXPECT_NEAR(output->plays()[1].volume, 0.35f, 1e-6f);

  car.Stop();  // the main clip and any one-shot
  car.PlayOneShot(Level("Horn", 0.4f, 1.0));
  car.Stop();
  Step();
  EXPECT_FALSE(car.isPlaying());
  EXPECT_EQ(LevelInStep(41), 0.0f);
}

TEST_F(AudioTest, AClipMadeOnAWorkerPlaysSilentlyFromItsStartUntilItsSamplesAreThere) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto tune = AudioClip::CreateAsync("Tune", 22050, 1, [released](std::stop_token) {
    released.wait();
    return std::vector<float>(22050, 0.25f);
  });
  AudioSource& music = MakeSource("Music");
  music.clip = tune;
  music.Play();
  Step(3);
  EXPECT_FALSE(tune->ready());
  EXPECT_EQ(tune->samples(), 0);
  EXPECT_TRUE(music.isPlaying());  // waiting, not ended
  EXPECT_EQ(LevelInStep(2), 0.0f);
  release.set_value();
  while (!tune->ready()) std::this_thread::yield();
  Step(30);
  EXPECT_EQ(tune->samples(), 22050);
  EXPECT_NEAR(LevelInStep(5), 0.25f, 1e-5f);
  EXPECT_TRUE(music.isPlaying());  // a second long, from its start at step 4
}

TEST_F(AudioTest, DestroyingAClipStillBeingMadeStopsItsWorker) {
  std::atomic<bool> stopped{false};
  auto tune = AudioClip::CreateAsync("Tune", 22050, 1, [&stopped](std::stop_token stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    stopped = true;
    return std::vector<float>{};
  });
  tune->Prepare();
  tune.reset();  // joins the worker after asking it to stop
  EXPECT_TRUE(stopped);
}

// Headless runs mix into the silent output: a tune is never made for it, and is made once a
// device that keeps the sound takes over.
TEST_F(AudioTest, AClipMadeOnAWorkerIsMadeOnlyForAnOutputThatKeepsTheSound) {
  std::atomic<int> made{0};
  auto tune = AudioClip::CreateAsync("Tune", 22050, 1, [&made](std::stop_token) {
    ++made;
    return std::vector<float>(22050, 0.25f);
  });
  engine::AudioMixer& mixer = world->GetOrAddSystem<engine::AudioMixer>();
  mixer.SetOutput(nullptr);  // the silent output of headless runs
  AudioSource& music = MakeSource("Music");
  music.clip = tune;
  music.loop = true;
  music.Play();
  Step(30);
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(tune->ready());
  EXPECT_TRUE(music.isPlaying());  // holding its place, silent

  output = &static_cast<engine::RecordingAudioOutput&>(
      mixer.SetOutput(std::make_unique<engine::RecordingAudioOutput>()));
  Step();
  while (!tune->ready()) std::this_thread::yield();
  Step();
  EXPECT_EQ(made, 1);
  EXPECT_NEAR(LevelInStep(2), 0.25f, 1e-5f);
  tune->Prepare();  // once only
  Step();
  EXPECT_EQ(made, 1);
}

TEST_F(AudioTest, AClipThatDoesNotLoopEndsAfterItsLengthOfRealTime) {
  AudioSource& door = MakeSource("Door");
  door.clip = Level("Door", 0.3f, 0.5);
  door.Play();
  engine::Time::timeScale = 0.0;  // a paused game still hears its sounds end
  Step(29);
  EXPECT_TRUE(door.isPlaying());
  Step();
  EXPECT_FALSE(door.isPlaying());
  EXPECT_EQ(output->framesWritten(), 30 * kFramesPerStep);

  door.loop = true;
  door.Play();
  Step(90);
  EXPECT_TRUE(door.isPlaying());
  door.loop = false;  // read live: the loop runs out at its end
  Step(30);
  EXPECT_FALSE(door.isPlaying());
}

// The silent output of headless runs skips the mixing; play positions must still move exactly
// as mixed ones do, so every sound ends on the same frame with and without a device.
TEST_F(AudioTest, WithoutADeviceSoundsEndOnTheFramesTheyEndOnWhenMixed) {
  // Steps until each sound ends: a plain clip, a looping one let go after 45 steps (it runs out
  // at the end of the cycle it is in), a one-shot over it, and a clip held by the listener's
  // pause for 20 steps.
  const auto run = [this] {
    std::vector<int> ends;
    const auto until = [&](AudioSource& source, int from) {
      int steps = from;
      while (source.isPlaying() && steps < 2000) {
        Step();
        ++steps;
      }
      ends.push_back(steps);
    };
    AudioSource& door = MakeSource("Door");
    door.clip = Level("Door", 0.3f, 0.37);
    door.Play();
    until(door, 0);
    AudioSource& radio = MakeSource("Radio");
    radio.clip = Level("Radio", 0.1f, 9.37);  // long enough for an error of a frame a step
    radio.Play();
    until(radio, 0);
    door.loop = true;
    door.Play();
    door.PlayOneShot(Level("Bark", 0.2f, 0.81), 1.0f);
    Step(45);
    door.loop = false;
    until(door, 45);
    for (const int steps : {97, 331, 600}) {  // long loops add up any error of a frame a step
      door.loop = true;
      door.Play();
      Step(steps);
      door.loop = false;
      until(door, steps);
    }
    ends.push_back(world->GetOrAddSystem<engine::AudioMixer>().voiceCount());
    door.Play();
    AudioListener::pause = true;
    Step(20);
    AudioListener::pause = false;
    until(door, 20);
    engine::Destroy(door.gameObject());
    Step();
    return ends;
  };
  const std::vector<int> mixed = run();
  world->GetOrAddSystem<engine::AudioMixer>().SetOutput(
      std::make_unique<engine::NullAudioOutput>());
  EXPECT_EQ(run(), mixed);
  EXPECT_EQ(mixed[0], 23);  // 0.37 s is 22.2 frames of 1/60 s
}

TEST_F(AudioTest, ListenerPauseHoldsEverySoundInPlaceAndVolumeScalesTheMix) {
  AudioSource& music = MakeSource("Music");
  music.clip = Level("Tune", 0.4f, 0.5);
  AudioSource& click = MakeSource("Click");
  click.clip = Level("Click", 0.1f, 2.0);
  click.ignoreListenerPause = true;  // the pause panel's own buttons still click
  music.Play();
  Step(15);
  AudioListener::pause = true;
  click.Play();
  Step(60);
  EXPECT_TRUE(AudioListener::pause);
  EXPECT_TRUE(music.isPlaying());             // held, not ended
  EXPECT_NEAR(LevelInStep(40), 0.1f, 1e-5f);  // only the click sounds

  AudioListener::pause = false;
  AudioListener::volume = 0.5f;
  Step(14);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(LevelInStep(85), 0.5f * (0.4f + 0.1f), 1e-5f);
  Step();  // 15 + 15 frames of play: the half second is over
  EXPECT_FALSE(music.isPlaying());

  AudioListener::volume = 3.0f;
  EXPECT_EQ(static_cast<float>(AudioListener::volume), 1.0f);
}

TEST_F(AudioTest, ADisabledSourceWarnsOnPlayAndFallsSilentWhenDisabled) {
  AudioSource& radio = MakeSource("Radio");
  radio.clip = Level("Tune", 0.4f, 5.0);
  radio.SetEnabled(false);
  radio.Play();
  EXPECT_EQ(logs.Count("AudioSource.Play on 'Radio'"), 1);
  EXPECT_FALSE(radio.isPlaying());

  radio.SetEnabled(true);
  radio.Play();
  Step();
  radio.gameObject().SetActive(false);
  EXPECT_FALSE(radio.isPlaying());

  radio.gameObject().SetActive(true);
  radio.PlayOneShot(nullptr);
  EXPECT_EQ(logs.Count("PlayOneShot on 'Radio': the clip is missing"), 1);
  radio.Play();
  engine::Destroy(radio.gameObject());
  Step(3);  // the sanitizer build catches a voice left pointing at the destroyed source
  EXPECT_EQ(world->GetOrAddSystem<engine::AudioMixer>().voiceCount(), 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
  engine::GameObject& van = world->CreateGameObject("Van");
  van.SetActive(false);
  auto& engineSound = van.AddComponent<AudioSource>();
  engineSound.clip = Level("Engine", 0.2f, 1.0);
  engineSound.playOnAwake = true;
  EXPECT_FALSE(engineSound.isPlaying());
  van.SetActive(true);
  EXPECT_TRUE(engineSound.isPlaying());
}

TEST_F(AudioTest, ABadClipLogsAndPlaysAsSilence) {
  const auto bad = AudioClip::Create("Broken", 22050, 2, std::vector<float>(3, 0.5f));
  EXPECT_EQ(logs.Count("Audio: clip 'Broken' has a bad format"), 1);
  EXPECT_EQ(bad->samples(), 0);
  AudioSource& source = MakeSource("Source");
  source.clip = bad;
  source.Play();
  Step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, GeneratedSoundsAreRegisteredAudibleUnclippedAndOfTheirLength) {
  struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Expected sounds[] = {
      {engine::SoundGenerator::kButtonClick, 0.02, 0.2},
      {engine::SoundGenerator::kCarHorn, 0.3, 1.5},
      {engine::SoundGenerator::kDoor, 0.3, 1.5},
      {engine::SoundGenerator::kPickUp, 0.05, 0.5},
      {engine::SoundGenerator::kPutBack, 0.05, 0.5},
      {engine::SoundGenerator::kWaterSplash, 0.3, 2.0},
      {engine::SoundGenerator::kHairDryer, 1.0, 5.0},
      {engine::SoundGenerator::kTuneMorning, 8.0, 40.0},
      {engine::SoundGenerator::kTunePlaytime, 8.0, 40.0},
      {engine::SoundGenerator::kTuneEvening, 8.0, 40.0},
  };
  engine::SoundGenerator::RegisterAll();
  for (const Expected& e : sounds) {
    SCOPED_TRACE(e.name);
    const auto clip = engine::Resources::Load<AudioClip>(e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), e.name);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    float peak = 0.0f;
    double energy = 0.0;
    for (float s : clip->data()) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
      energy += double(s) * s;
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(energy / clip->samples(), 1e-4);  // sound throughout, not one spike
  }
  // The same recipe gives the same samples.
  EXPECT_EQ(engine::SoundGenerator::WaterSplash()->data(),
            engine::Resources::Load<AudioClip>(engine::SoundGenerator::kWaterSplash)->data());
  engine::Resources::Clear();
}

}  // namespace
}  // namespace enginetest
