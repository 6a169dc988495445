// SoundGenerator: the generated stand-ins of the game's sound files - the button click, the car
// horn, the sliding door, picking up and putting back, the splash of water, the hair dryer, three
// background tunes of eight bars, and a short tone for any other name - played when a file is
// missing or damaged.
//
// Owns: the recipes (oscillators, noise, envelopes and filters) and the names the scenes load
// the clips by (Resources::Load<AudioClip>(SoundGenerator::kCarHorn)).
// Depends on: AudioClip, Resources.
// Never: reads a file or takes a sound from elsewhere; the same recipe always gives the same
// samples (the noise is a seeded generator).
// Design decision: mono float at 22.05 kHz with a table sine, so all sounds are made in a few
// milliseconds; the tunes and the hair dryer loop without a seam (a tune's ringing notes wrap
// round into its start). The cost is a thin, synthetic timbre, which suits the game's look.
#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundGenerator {
 public:
  static constexpr int kSampleRate = 22050;

  static constexpr const char* kButtonClick = "ButtonClick";
  static constexpr const char* kCarHorn = "CarHorn";
  static constexpr const char* kDoor = "Door";
  static constexpr const char* kPickUp = "PickUp";
  static constexpr const char* kPutBack = "PutBack";
  static constexpr const char* kWaterSplash = "WaterSplash";
  static constexpr const char* kHairDryer = "HairDryer";      // loops
  static constexpr const char* kTuneMorning = "TuneMorning";  // the tunes loop
  static constexpr const char* kTunePlaytime = "TunePlaytime";
  static constexpr const char* kTuneEvening = "TuneEvening";

  static std::shared_ptr<AudioClip> ButtonClick();
  static std::shared_ptr<AudioClip> CarHorn();
  static std::shared_ptr<AudioClip> Door();
  static std::shared_ptr<AudioClip> PickUp();
  static std::shared_ptr<AudioClip> PutBack();
  static std::shared_ptr<AudioClip> WaterSplash();
  static std::shared_ptr<AudioClip> HairDryer();
  // A tune takes milliseconds to make; a requested stop ends the making early (the clip is
  // then incomplete and is thrown away by the caller).
  static std::shared_ptr<AudioClip> TuneMorning(std::stop_token stop = {});
  static std::shared_ptr<AudioClip> TunePlaytime(std::stop_token stop = {});
  static std::shared_ptr<AudioClip> TuneEvening(std::stop_token stop = {});

  // A short soft tone under any name: what a sound with no recipe plays when its file is missing.
  static std::shared_ptr<AudioClip> Tone(const std::string& name);

  static std::vector<std::shared_ptr<AudioClip>> All();
  // Makes them all and registers each in Resources under its name.
  static void RegisterAll();
};

}  // namespace engine
