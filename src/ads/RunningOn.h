// RunningOn: whether the game runs on the given kind of system, as the world's device reports
// it. A world without a device (a test that gave none) runs on the desktop: neither a phone's
// system nor the watchdog's.
#pragma once

#include "engine/core/World.h"
#include "platform/Device.h"

namespace shelter {

inline bool RunningOn(const engine::World& world, platform::OsKind kind) {
  const platform::Device* device = world.device();
  return device != nullptr && device->GetOsKind() == kind;
}

}  // namespace shelter
