// The free functions game code calls on the current world: destroy, instantiate, keep alive,
// find, and the platform services (prefs store, device, configuration).
#pragma once

#include <string_view>

#include "engine/core/World.h"

namespace platform {
class Config;
class Device;
class PrefStore;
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

}  // namespace engine
