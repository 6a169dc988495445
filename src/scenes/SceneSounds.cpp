/*
 * Turns a sound's name into an AudioClip that is shared from then on. Load asks Resources first,
 * else it makes a clip around the file and registers it; the samples come later from the clip's
 * callback, which decodes the file or falls back to a generated sound. Clip, Variants and Tunes
 * all go through Load. The folder is read when a clip is made, so SetFolder has to come before the
 * first request for a name.
 */
#include "scenes/SceneSounds.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <stop_token>
#include <string>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/core/Resources.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace shelter {

namespace {

using engine::AudioClip;
using engine::SoundGenerator;
using Recipe = std::shared_ptr<AudioClip> (*)();

struct Entry {
  const char* name;
  Recipe make;
};

// The generated sounds, each the fall-back of the file of its name.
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
constexpr std::array<const char*, 3> kTuneNames{
    SoundGenerator::kTuneMorning, SoundGenerator::kTunePlaytime, SoundGenerator::kTuneEvening};

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

// The generated stand-in of a sound: its recipe, or a short soft tone.
AudioClip::Made Fallback(const std::string& name) {
  std::shared_ptr<AudioClip> made;
  for (const Entry& recipe : kRecipes) {
    if (name == recipe.name) made = recipe.make();
  }
  // Reached when no recipe has the name; the tone is made from the name itself.
  if (!made) made = SoundGenerator::Tone(name);
  return AudioClip::Made{made->frequency(), made->channels(), made->data()};
}

std::shared_ptr<AudioClip> FromFile(const std::string& name, const std::string& path) {
  // Checked at once, so a missing file is logged when the clip is made, while the generated sound
  // still waits for the callback.
  if (!std::filesystem::is_regular_file(path)) {
    platform::Log::Warning("sounds: " + path + " is missing; '" + name +
                           "' plays its generated sound");
    return AudioClip::CreateAsyncFormat(name, [name](std::stop_token) { return Fallback(name); });
  }
  // Name and path are captured by value because the callback can run after the caller's strings
  // are gone.
  return AudioClip::CreateAsyncFormat(name, [name, path](std::stop_token) {
    // Stays as the reason when ReadFile returns nothing; Decode takes the string to report its
    // own.
    std::string error = "it cannot be read";
    if (auto bytes = engine::OggDecoder::ReadFile(path)) {
      if (auto decoded = engine::OggDecoder::Decode(*bytes, error)) {
        return AudioClip::Made{decoded->frequency, decoded->channels, std::move(decoded->samples)};
      }
    }
    platform::Log::Error("sounds: " + path + ": " + error + "; '" + name +
                         "' plays its generated sound");
    return Fallback(name);
  });
}

std::shared_ptr<AudioClip> Load(std::string_view name, const char* folder) {
  // The key is the bare name without its folder, so a tune and a sound must not share a name: the
  // second would get the first one's clip.
  if (auto clip = engine::Resources::Load<AudioClip>(name)) return clip;
  const std::string key(name);
  auto clip = FromFile(key, SceneSounds::Folder() + "/" + folder + "/" + key + ".ogg");
  engine::Resources::Register(key, clip);
  return clip;
}

}  // namespace

std::string SceneSounds::Folder() {
  // The override wins over the environment variable, and both are looked at on every call; a
  // variable set to nothing counts as unset.
  if (!FolderOverride().empty()) return FolderOverride();
  if (const char* assets = std::getenv("SHELTER_ASSETS"); assets != nullptr && *assets != '\0') {
    return assets;
  }
  // As the program finds its other assets: share/shelter beside bin/ (the build folders have the
  // same link to the source tree's assets).
  static const std::string beside =
      (std::filesystem::path(platform::ProgramDir()).parent_path() / "share" / "shelter")
          .lexically_normal()
          .string();
  // Worked out once: a program in /opt/game/bin gives /opt/game/share/shelter.
  return beside;
}

void SceneSounds::SetFolder(std::string folder) { FolderOverride() = std::move(folder); }

std::shared_ptr<AudioClip> SceneSounds::Clip(std::string_view name) { return Load(name, "sounds"); }

std::vector<std::shared_ptr<AudioClip>> SceneSounds::Variants(std::string_view name, int count) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  // "DogBark" with a count of 2 gives DogBark1 and DogBark2; a count of 0 gives an empty list.
  for (int i = 1; i <= count; ++i) clips.push_back(Clip(std::string(name) + std::to_string(i)));
  return clips;
}

std::vector<std::shared_ptr<AudioClip>> SceneSounds::Tunes() {
  std::vector<std::shared_ptr<AudioClip>> tunes;
  for (const char* name : kTuneNames) tunes.push_back(Load(name, "music"));
  return tunes;
}

}  // namespace shelter
