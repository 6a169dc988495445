// ANRHandler: starts the native not-responding watchdog on Android, in builds signed with one
// of the publisher accounts (keystores) — the StoreData asset tells which account signed it.
//
// Created by the ads facade when the facade is constructed; AnalyseANRThreads is called once
// when the facade starts. Everywhere else a matching account only writes "STORE MATCHED = "
// and its name to the log. OnTestButtonClicked is a diagnostic hook nothing in the game calls.
// Reaches the device (OS kind), the configuration (account list, the native class's name) and
// the native classes through the world that was current when it was constructed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/StoreData.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {
class NativeClass;
}  // namespace platform

namespace shelter {

class ANRHandler {
 public:
  ANRHandler();  // fills keystores from watchdog.accounts

  std::shared_ptr<StoreData> storeData;
  platform::NativeClass* pluginClass = nullptr;
  std::vector<std::string> keystores;

  void AnalyseANRThreads();
  void OnTestButtonClicked();

 private:
  platform::NativeClass& PluginClass();  // obtained by its configured name

  engine::World* world_;
};

}  // namespace shelter
