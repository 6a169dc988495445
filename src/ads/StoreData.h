// StoreData: the resource asset that says which signing key this build carries; the
// not-responding watchdog starts only for the publisher accounts on its list (ANRHandler),
// and the ad test panel shows the alias.
//
// Loaded by the name "StoreData" through engine::Resources. The value is written when the
// build is made: here it is the configuration's watchdog.store_alias, registered by
// RegisterFromConfig at the first use of the ad services (AdServices).
#pragma once

#include <string>

namespace platform {
class Config;
}  // namespace platform

namespace shelter {

struct StoreData {
  static constexpr const char* kResourceName = "StoreData";

  std::string keystoreAlias;

  // Registers the asset when the configuration names an alias and no asset is registered yet;
  // a configuration without one leaves the asset missing.
  static void RegisterFromConfig(const platform::Config& config);
};

}  // namespace shelter
