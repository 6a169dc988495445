// SceneSounds: the sounds and tunes a scene hands to its audio sources - Ogg files from the
// assets folder, made into clips the first time a scene asks for them and kept in Resources
// under their names from then on.
//
// Owns: the names of the game's sounds, the folder they are read from, and the fall-back to
// the generated sounds.
// Depends on: engine AudioClip, OggDecoder, SoundGenerator (fall-backs), Resources.
// Never: decodes on the main thread or for an output that drops the sound: a file's clip is
// decoded on a worker the first time it is mixed for a device (or a recording), so headless runs
// decode nothing and the first frame of a scene waits for no file. Never fails a scene: a missing
// file or one that does not decode logs one line and plays its generated sound (or a short tone
// for a sound that has no recipe).
// Design decision: one file a sound, named as the sound (assets/sounds/DogBark1.ogg), variants
// numbered from 1; the folder is the program's assets folder ($SHELTER_ASSETS, else share/shelter
// beside the program's bin/), so tests, scripts and an installed game all read the same files. The
// cost: a clip's first play after start is a few milliseconds late while its worker decodes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace shelter {

class SceneSounds {
 public:
  // Names of the sounds beside those the generator already names (SoundGenerator::kDoor...).
  static constexpr const char* kDoorClose = "DoorClose";
  static constexpr const char* kCageDoorOpen = "CageDoorOpen";
  static constexpr const char* kCageDoorClose = "CageDoorClose";
  static constexpr const char* kBowlFill = "BowlFill";
  static constexpr const char* kWaterRunning = "WaterRunning";  // loops
  static constexpr const char* kFoam = "Foam";                  // loops
  static constexpr const char* kBandage = "Bandage";
  static constexpr const char* kAmbulanceEngine = "AmbulanceEngine";  // loops
  static constexpr const char* kSiren = "Siren";                      // loops
  static constexpr const char* kVanEngine = "VanEngine";              // loops
  static constexpr const char* kTraffic = "Traffic";                  // loops
  static constexpr const char* kDroneRotors = "DroneRotors";          // loops
  static constexpr const char* kDogBark = "DogBark";                  // 1, 2
  static constexpr const char* kDogWhine = "DogWhine";
  static constexpr const char* kDogPant = "DogPant";  // loops
  static constexpr const char* kDogEat = "DogEat";
  static constexpr const char* kCatMeow = "CatMeow";  // 1, 2
  static constexpr const char* kCatPurr = "CatPurr";  // loops
  static constexpr const char* kComputerClick = "ComputerClick";
  static constexpr const char* kMailArrived = "MailArrived";
  static constexpr const char* kNotification = "Notification";
  static constexpr const char* kCoins = "Coins";
  static constexpr const char* kDiamonds = "Diamonds";
  static constexpr const char* kFanfare = "Fanfare";
  static constexpr const char* kFootstep = "Footstep";  // + surface + 1..3

  // The sound registered under `name`, made now if no scene has asked for it yet.
  static std::shared_ptr<engine::AudioClip> Clip(std::string_view name);
  // The numbered variants of a sound: `name`1, `name`2, ... up to `count`.
  static std::vector<std::shared_ptr<engine::AudioClip>> Variants(std::string_view name, int count);
  // The background tunes, in a fixed order (assets/music).
  static std::vector<std::shared_ptr<engine::AudioClip>> Tunes();

  // Where the files are read from: the assets folder holding sounds/ and music/.
  static std::string Folder();
  static void SetFolder(std::string folder);  // tests; empty goes back to the default
};

}  // namespace shelter
