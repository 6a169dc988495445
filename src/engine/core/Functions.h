// The free functions game code calls on the current world: destroy, instantiate, keep alive,
// find, and the platform services (prefs store, device, configuration, clock, culture, web).
#pragma once

#include <string_view>

#include "engine/core/World.h"

namespace platform {
class Clock;
class Config;
class Culture;
class Device;
class PrefStore;
class WebClient;
}  // namespace platform

namespace engine {

GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject& object);
void Destroy(Component& component);
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void DontDestroyOnLoad(GameObject& object);

platform::PrefStore& Prefs();
// The device; MissingReference when the world has none (a test that did not provide one).
platform::Device& Device();
const platform::Config& Config();
// The local clock ("now") and the culture that formats and parses dates.
const platform::Clock& Clock();
const platform::Culture& Culture();
// The web client; MissingReference when the world has none (a test that did not provide one).
platform::WebClient& Web();

}  // namespace engine
