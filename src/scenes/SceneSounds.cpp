#include "scenes/SceneSounds.h"

#include <array>
#include <stop_token>
#include <string>

#include "engine/audio/SoundGenerator.h"
#include "engine/core/Resources.h"
#include "platform/Log.h"

namespace shelter {

namespace {

using engine::AudioClip;
using engine::SoundGenerator;
using Recipe = std::shared_ptr<AudioClip> (*)();

struct Entry {
  const char* name;
  Recipe make;
};

// The tunes first: Tunes() makes the first kTuneCount entries.
constexpr std::size_t kTuneCount = 3;
constexpr std::array<Entry, 10> kRecipes{{
    {SoundGenerator::kTuneMorning, [] { return SoundGenerator::TuneMorning(); }},
    {SoundGenerator::kTunePlaytime, [] { return SoundGenerator::TunePlaytime(); }},
    {SoundGenerator::kTuneEvening, [] { return SoundGenerator::TuneEvening(); }},
    {SoundGenerator::kButtonClick, &SoundGenerator::ButtonClick},
    {SoundGenerator::kCarHorn, &SoundGenerator::CarHorn},
    {SoundGenerator::kDoor, &SoundGenerator::Door},
    {SoundGenerator::kPickUp, &SoundGenerator::PickUp},
    {SoundGenerator::kPutBack, &SoundGenerator::PutBack},
    {SoundGenerator::kWaterSplash, &SoundGenerator::WaterSplash},
    {SoundGenerator::kHairDryer, &SoundGenerator::HairDryer},
}};

std::shared_ptr<AudioClip> Registered(std::string_view name) {
  return engine::Resources::Load<AudioClip>(name);
}

std::shared_ptr<AudioClip> Keep(const char* name, std::shared_ptr<AudioClip> clip) {
  engine::Resources::Register(name, clip);
  return clip;
}

}  // namespace

std::shared_ptr<AudioClip> SceneSounds::Clip(std::string_view name) {
  if (auto clip = Registered(name)) return clip;
  for (const Entry& recipe : kRecipes) {
    if (name == recipe.name) return Keep(recipe.name, recipe.make());
  }
  platform::Log::Error("sounds: no recipe makes a sound named '" + std::string(name) + "'");
  return nullptr;
}

std::vector<std::shared_ptr<AudioClip>> SceneSounds::Tunes() {
  // Made on worker threads while the game runs: a tune plays from its start once it is there, a
  // few frames in, and a run that ends sooner never waits for the rest.
  using TuneMaker = std::shared_ptr<AudioClip> (*)(std::stop_token);
  static constexpr std::array<TuneMaker, kTuneCount> kMakers{
      &SoundGenerator::TuneMorning, &SoundGenerator::TunePlaytime, &SoundGenerator::TuneEvening};
  std::vector<std::shared_ptr<AudioClip>> tunes;
  for (std::size_t i = 0; i < kTuneCount; ++i) {
    if (auto made = Registered(kRecipes[i].name)) {
      tunes.push_back(std::move(made));
      continue;
    }
    const TuneMaker make = kMakers[i];
    tunes.push_back(
        Keep(kRecipes[i].name,
             AudioClip::CreateAsync(kRecipes[i].name, SoundGenerator::kSampleRate, 1,
                                    [make](std::stop_token stop) { return make(stop)->data(); })));
  }
  return tunes;
}

}  // namespace shelter
