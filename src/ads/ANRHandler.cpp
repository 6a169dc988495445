/*
 * Compares the signing alias in the StoreData asset with the configured account list and, on a
 * match on Android, drives a native watchdog class through static calls. The account list is read
 * once at construction, while the asset is loaded at each analysis and the native class is looked
 * up on first need and then kept.
 */
#include "ads/ANRHandler.h"

#include "ads/AdServices.h"
#include "ads/RunningOn.h"
#include "engine/Engine.h"
#include "platform/Config.h"
#include "platform/NativeClass.h"
#include "platform/NativeClassLoader.h"

namespace shelter {
namespace {

constexpr const char* kDefaultWatchdogClass = "org.example.watchdog.NotRespondingWatchdog";

}  // namespace

ANRHandler::ANRHandler()
    : keystores(World::current().config().GetStringList("watchdog.accounts")),
      world_(&World::current()) {}

void ANRHandler::AnalyseANRThreads() {
  storeData = Resources::Load<StoreData>(StoreData::kResourceName);
  if (!storeData) {
    platform::Log::Error("'storeData' not found, ANR-Threads will not be analysed.");
    return;
  }
  for (const std::string& keystore : keystores) {
    if (keystore != storeData->keystoreAlias) continue;
    if (RunningOn(*world_, platform::OsKind::Android)) {
      // A failed lookup throws from here, so neither static call runs and the match below is not
      // logged.
      platform::NativeClass& watchdog = PluginClass();
      watchdog.CallStatic("create");
      watchdog.CallStatic("start");
    }
    platform::Log::Info("STORE MATCHED = " + keystore);
  }
}

void ANRHandler::OnTestButtonClicked() {
  if (!RunningOn(*world_, platform::OsKind::Android)) return;
  PluginClass().CallStatic("generateANROnMainThreadTEST");
}

// Only a found class is kept: after a failed lookup the pointer stays null and the next call
// searches again.
platform::NativeClass& ANRHandler::PluginClass() {
  if (pluginClass == nullptr) {
    const std::string name =
        world_->config().GetString("watchdog.native_class", kDefaultWatchdogClass);
    pluginClass = AdServices::Of(*world_).nativeClasses().Find(name);
    // Like a native plug-in missing on the phone: the operation stops here (the loader has
    // logged which class it could not find).
    if (pluginClass == nullptr) throw MissingReference("native class " + name);
  }
  return *pluginClass;
}

}  // namespace shelter
