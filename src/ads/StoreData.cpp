/*
 * Publishes the configured alias as a shared resource under a fixed name.
 */
#include "ads/StoreData.h"

#include <memory>

#include "engine/core/Resources.h"
#include "platform/Config.h"

namespace shelter {

void StoreData::RegisterFromConfig(const platform::Config& config) {
  if (!config.Has("watchdog.store_alias")) return;
  // An asset registered earlier wins, so repeated calls change nothing.
  if (engine::Resources::Load<StoreData>(kResourceName)) return;
  auto asset = std::make_shared<StoreData>();
  asset->keystoreAlias = config.GetString("watchdog.store_alias");
  engine::Resources::Register<StoreData>(kResourceName, std::move(asset));
}

}  // namespace shelter
