// The game's sound files: every name the scenes use has its file, each decodes to sound of a
// sensible length; a missing or damaged file logs one line and plays the generated sound; and a
// headless run decodes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/Log.h"
#include "scenes/SceneSounds.h"
#include "support/TempHome.h"

namespace {

using engine::AudioClip;
using shelter::SceneSounds;

// Waits for a clip's worker (the clip is prepared as a device's mix would).
void Decode(const std::shared_ptr<AudioClip>& clip) {
  // Nothing decodes a clip until it is asked for, so without this call the wait below would not
  // end.
  clip->Prepare();
  while (!clip->ready()) std::this_thread::yield();
}

// Reads and decodes each file directly instead of going through SceneSounds::Clip, whose generated
// fallback would hide a missing or damaged file.
TEST(SceneSoundsTest, EverySoundFileDecodesToSoundOfItsKind) {
  struct Case {
    std::string name;
    // Both bounds are in seconds and inclusive.
    double minSeconds, maxSeconds;
  };
  std::vector<Case> cases = {
      {"ButtonClick", 0.02, 0.2},  {"ComputerClick", 0.05, 0.3}, {"Door", 0.2, 3.0},
      {"DoorClose", 0.2, 3.0},     {"CageDoorOpen", 0.15, 3.0},  {"CageDoorClose", 0.2, 3.0},
      {"PickUp", 0.05, 1.5},       {"PutBack", 0.05, 1.5},       {"BowlFill", 0.5, 3.0},
      {"WaterRunning", 2.0, 10.0}, {"WaterSplash", 0.1, 3.0},    {"Foam", 1.0, 6.0},
      {"HairDryer", 1.0, 6.0},     {"Bandage", 0.3, 2.0},        {"AmbulanceEngine", 1.0, 4.0},
      {"Siren", 1.0, 4.0},         {"VanEngine", 1.0, 4.0},      {"Traffic", 2.0, 10.0},
      {"CarHorn", 0.3, 1.5},       {"DroneRotors", 1.0, 4.0},    {"DogBark1", 0.2, 1.0},
      {"DogBark2", 0.2, 1.0},      {"DogWhine", 0.5, 2.0},       {"DogPant", 1.0, 4.0},
      {"DogEat", 0.5, 3.0},        {"CatMeow1", 0.3, 1.5},       {"CatMeow2", 0.3, 1.5},
      {"CatPurr", 1.0, 4.0},       {"MailArrived", 0.3, 2.0},    {"Notification", 0.2, 3.0},
      {"Coins", 0.3, 2.0},         {"Diamonds", 0.3, 2.0},       {"Fanfare", 1.0, 5.0},
  };
  // Five surfaces with three variants each add 15 cases, FootstepGrass1 to FootstepWood3.
  for (const char* surface : {"Grass", "Gravel", "Road", "Floor", "Wood"}) {
    for (int i = 1; i <= 3; ++i) {
      cases.push_back({std::string("Footstep") + surface + std::to_string(i), 0.05, 1.0});
    }
  }
  // The "music/" prefix stays in the name because the loop below uses it to choose both the folder
  // and the expected channel count.
  for (const char* tune : {"TuneMorning", "TunePlaytime", "TuneEvening"}) {
    cases.push_back({std::string("music/") + tune, 10.0, 60.0});
  }
  for (const Case& c : cases) {
    const bool music = c.name.starts_with("music/");
    // "Door" becomes sounds/Door.ogg under the folder, while "music/TuneMorning" already carries
    // its own subfolder and gets only a slash.
    const std::string path = SceneSounds::Folder() + (music ? "/" : "/sounds/") + c.name + ".ogg";
    auto bytes = engine::OggDecoder::ReadFile(path);
    ASSERT_TRUE(bytes) << path;
    std::string error;
    auto decoded = engine::OggDecoder::Decode(*bytes, error);
    ASSERT_TRUE(decoded) << c.name << ": " << error;
    // Samples are interleaved, so the count is divided by the channels before the rate: 88200
    // stereo samples at 44100 Hz last 1 second. The cast to double comes first to keep the
    // fraction of a second.
    const double seconds = double(decoded->samples.size()) / decoded->channels / decoded->frequency;
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    EXPECT_EQ(decoded->channels, music ? 2 : 1) << c.name;
    // The loudest sample in either direction: above 0.2 rules out a silent or barely audible file,
    // and 1.0 is full scale.
    float peak = 0.0f;
    for (float s : decoded->samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f) << c.name;
    EXPECT_LE(peak, 1.0f) << c.name;
  }
}

// A tune is cut on a pass of its notes: its last frames run on into its first.
TEST(SceneSoundsTest, TunesLoopWithoutAStep) {
  // The index arithmetic below relies on tunes being stereo, which the test above checks.
  for (const char* tune : {"TuneMorning", "TunePlaytime", "TuneEvening"}) {
    auto bytes = engine::OggDecoder::ReadFile(SceneSounds::Folder() + "/music/" + tune + ".ogg");
    ASSERT_TRUE(bytes);
    std::string error;
    auto decoded = engine::OggDecoder::Decode(*bytes, error);
    ASSERT_TRUE(decoded) << error;
    const std::vector<float>& s = decoded->samples;
    // The step across the seam is no larger than the tune's own steps around it.
    float usual = 0.0f;
    // A stride of 2 stays on the first channel, so each difference is between neighbouring frames
    // and not between left and right. It covers the first 1000 frames.
    for (std::size_t i = 2; i < 2000; i += 2) usual = std::max(usual, std::abs(s[i] - s[i - 2]));
    // With two channels, size() - 2 is the first-channel sample of the last frame, the one heard
    // just before s[0] when the tune loops.
    const float seam = std::abs(s[0] - s[s.size() - 2]);
    // The small constant keeps the limit above zero when a tune opens almost silently. A usual
    // step of 0.02 allows a seam of 0.031.
    EXPECT_LE(seam, usual * 1.5f + 1e-3f) << tune;
  }
}

// Points SceneSounds at a temporary folder for each test. The folder is static state that outlives
// the fixture, so the destructor must reset it or later tests would look for their sounds here.
class SceneSoundsFallbackTest : public ::testing::Test {
 protected:
  SceneSoundsFallbackTest() : home("sounds") {
    // The folder starts empty, so a name has a file only if the test writes one.
    std::filesystem::create_directories(home.path() / "sounds");
    SceneSounds::SetFolder(home.path().string());
  }
  ~SceneSoundsFallbackTest() override { SceneSounds::SetFolder(""); }

  platform::LogCapture logs;
  engine::World world;
  TempHome home;
};

TEST_F(SceneSoundsFallbackTest, AMissingOrDamagedFileLogsOnceAndPlaysTheGeneratedSound) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // clip is asked for.
  std::ofstream(home.path() / "sounds" / "Door.ogg") << "not a sound at all";
  auto missing = SceneSounds::Clip("CarHorn");
  auto damaged = SceneSounds::Clip("Door");
  auto unnamed = SceneSounds::Clip("DogBark1");      // no file, no recipe: a short tone
  EXPECT_EQ(SceneSounds::Clip("CarHorn"), missing);  // registered: made once
  // The three decodes must finish before the log lines are counted and the data compared, as a
  // damaged file is found out only when it is read.
  Decode(missing);
  Decode(damaged);
  Decode(unnamed);
  EXPECT_EQ(logs.Count("sounds/CarHorn.ogg is missing; 'CarHorn' plays its generated sound"), 1);
  EXPECT_EQ(logs.Count("sounds/Door.ogg: not an Ogg Vorbis stream"), 1);
  // Comparing with a freshly generated clip works only while the generator gives the same data on
  // every call.
  EXPECT_EQ(missing->data(), engine::SoundGenerator::CarHorn()->data());
  EXPECT_EQ(damaged->data(), engine::SoundGenerator::Door()->data());
  EXPECT_GT(unnamed->samples(), 0);
}

TEST_F(SceneSoundsFallbackTest, AHeadlessRunDecodesNothing) {
  // Undoes the constructor's temporary folder, which holds no bark.
  SceneSounds::SetFolder("");
  auto& source = world.CreateGameObject("Dog").AddComponent<engine::AudioSource>();
  auto bark = SceneSounds::Clip("DogBark2");
  source.PlayOneShot(bark);
  // Ten frames with the sound playing give the silent output every chance to ask for the clip.
  for (int i = 0; i < 10; ++i) world.Step(1.0 / 60.0);
  EXPECT_FALSE(bark->ready());  // the silent output: never decoded
  world.GetOrAddSystem<engine::AudioMixer>().SetOutput(
      std::make_unique<engine::RecordingAudioOutput>());
  // Played again now that an output really mixes. The test does not call Prepare itself, so the
  // wait below ends only if the mix has started the decoding.
  source.PlayOneShot(bark);
  world.Step(1.0 / 60.0);
  while (!bark->ready()) std::this_thread::yield();
  EXPECT_GT(bark->samples(), 0);
}

}  // namespace
