// The game's sound at start and while it plays:
//  - decoding every sound file the play scene uses (assets/sounds and the tunes), one after
//    another on one core (target: at most 20 ms at start); in the game this work runs on
//    workers the first time each clip is mixed, and the main thread only makes the clip objects,
//    measured apart;
//  - the mixing thread's block of 1024 frames with 32 voices playing, as a share of the block's
//    own 21.3 ms (target: at most 2 % of one core).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/OggDecoder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "platform/Log.h"
#include "scenes/SceneSounds.h"

namespace {

std::vector<std::filesystem::path> SoundFiles(bool music) {
  std::vector<std::filesystem::path> files;
  const std::string folder = shelter::SceneSounds::Folder() + (music ? "/music" : "/sounds");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".ogg") files.push_back(entry.path());
  }
  return files;
}

void DecodeAll(benchmark::State& state, bool music) {
  const auto files = SoundFiles(music);
  double seconds = 0.0;
  for (auto _ : state) {
    seconds = 0.0;
    for (const auto& path : files) {
      auto bytes = engine::OggDecoder::ReadFile(path.string());
      std::string error;
      auto decoded = engine::OggDecoder::Decode(*bytes, error);
      benchmark::DoNotOptimize(decoded);
      seconds += double(decoded->samples.size()) / decoded->channels / decoded->frequency;
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["audio_s"] = seconds;
}

void BM_DecodeEveryEffect(benchmark::State& state) { DecodeAll(state, false); }
void BM_DecodeEveryTune(benchmark::State& state) { DecodeAll(state, true); }

// What the main thread spends making the clip objects of every file (no decoding).
void BM_MakeClipsOnTheMainThread(benchmark::State& state) {
  platform::Log::SetConsole(false);
  std::vector<std::string> names;
  for (const auto& path : SoundFiles(false)) names.push_back(path.stem().string());
  engine::World world;
  for (auto _ : state) {
    engine::Resources::Clear();  // every clip made anew, as at a first start
    for (const std::string& name : names)
      benchmark::DoNotOptimize(shelter::SceneSounds::Clip(name));
    benchmark::DoNotOptimize(shelter::SceneSounds::Tunes());
  }
  state.counters["clips"] = static_cast<double>(names.size() + 3);
}

void BM_Mix32Voices(benchmark::State& state) {
  constexpr int kRate = 48000;
  constexpr int kBlock = 1024;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (int i = 0; i < 32; ++i) {
    std::vector<float> samples(22050 * 2);
    for (std::size_t s = 0; s < samples.size(); ++s)
      samples[s] = float((s * (i + 3)) % 200) / 400.0f;
    // Half mono at 22.05 kHz, half stereo at 32 kHz, as the effects and the tunes are.
    clips.push_back(i % 2 == 0 ? engine::AudioClip::Create("m", 22050, 1, samples)
                               : engine::AudioClip::Create("s", 32000, 2, samples));
  }
  engine::AudioRenderer renderer(kRate);
  for (int i = 0; i < 32; ++i) {
    engine::AudioCommand start{.kind = engine::AudioCommand::Kind::Start,
                               .voice = static_cast<std::uint32_t>(i + 1),
                               .clip = clips[static_cast<std::size_t>(i)].get(),
                               .gainLeft = 0.02f,
                               .gainRight = 0.03f,
                               .pitch = engine::AudioCommand::kPitchOne + i * 10,
                               .loops = true};
    renderer.Post(start);
  }
  std::vector<float> block(kBlock * 2);
  int frame = 0;
  for (auto _ : state) {
    // A moving source's gains change every frame of the game: one update a voice a block.
    for (int i = 0; i < 32; ++i) {
      engine::AudioCommand update{.kind = engine::AudioCommand::Kind::Update,
                                  .voice = static_cast<std::uint32_t>(i + 1),
                                  .gainLeft = 0.02f + 0.0001f * float(frame % 7),
                                  .gainRight = 0.03f,
                                  .pitch = engine::AudioCommand::kPitchOne + i * 10,
                                  .loops = true};
      renderer.Post(update);
    }
    renderer.Render(block);
    benchmark::DoNotOptimize(block.data());
    ++frame;
  }
  state.counters["voices"] = renderer.voiceCount();
  // Seconds of mixing per second of sound: the share of one core ("3.7m" is 0.37 %).
  state.counters["core_share"] =
      benchmark::Counter(double(state.iterations()) * kBlock / kRate,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_DecodeEveryEffect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEveryTune)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeClipsOnTheMainThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
