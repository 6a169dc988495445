// ConfigKeys: every configuration key the game reads, with its type and range, checked once
// when the start loads the file, before any scene is built.
//
// Who calls it: App::Run, right after Config::Load; the configuration fuzz target.
// Depends on: platform::Config (ConfigKey, Check, UnknownKeys).
// Never: reads a value for the game: each reader still reads its own key with its fallback;
// this only makes a wrong one stop the start (exit 1, file, line and key) instead of showing
// up later as an empty world, a silent fallback or a clamp.
// Design decision: one table here instead of checks spread over the readers, so the whole
// file is judged before anything runs; the cost is that a new key must be added here too,
// which the shipped file's test catches (every key it sets is known).
#pragma once

#include <vector>

#include "platform/Config.h"

namespace shelter {

class ConfigKeys {
 public:
  static const std::vector<platform::ConfigKey>& All();
  // Throws the ConfigError of the first wrong key; logs one warning per key the game does
  // not know (a misspelt key would read its fallback).
  static void Check(const platform::Config& config);
};

}  // namespace shelter
