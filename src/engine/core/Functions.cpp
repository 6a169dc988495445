/*
 * Gives game code short calls that forward to a world. Most go to World::current(), while Destroy
 * and DontDestroyOnLoad use the world of the object passed in, which need not be the current one.
 * Device and Web turn a null pointer from the world into a MissingReference, so callers have no
 * null to test for. SceneManager's static methods take the same route.
 */
#include "engine/core/Functions.h"

#include "engine/core/SceneManager.h"
#include "platform/Device.h"

namespace engine {

GameObject& CreateGameObject(std::string name, Transform* parent) {
  return World::current().CreateGameObject(std::move(name), parent);
}

void Destroy(GameObject& object) { object.world().Destroy(object); }
void Destroy(Component& component) { component.world().Destroy(component); }

GameObject& Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
  return World::current().Instantiate(prefab, parent, worldPositionStays);
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  GameObject& clone = World::current().Instantiate(prefab, parent, false);
  // Set after the world's Instantiate has returned, so code that runs inside that call doesn't see
  // this pose yet.
  clone.transform().SetPositionAndRotation(position, rotation);
  return clone;
}

void DontDestroyOnLoad(GameObject& object) { object.world().DontDestroyOnLoad(object); }

platform::PrefStore& Prefs() { return World::current().prefs(); }

platform::Device& Device() {
  platform::Device* device = World::current().device();
  if (device == nullptr) throw MissingReference("Device");
  return *device;
}

const platform::Config& Config() { return World::current().config(); }

const platform::Clock& Clock() { return World::current().clock(); }

const platform::Culture& Culture() { return World::current().culture(); }

platform::WebClient& Web() {
  platform::WebClient* web = World::current().web();
  if (web == nullptr) throw MissingReference("WebClient");
  return *web;
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  World::current().RegisterScene(name, std::move(builder));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return World::current().LoadSceneAsync(name);
}

// Starts the same load as LoadSceneAsync but drops the operation, leaving the caller nothing to
// wait on.
void SceneManager::LoadScene(const std::string& name) { World::current().LoadSceneAsync(name); }

Scene& SceneManager::GetActiveScene() { return World::current().activeScene(); }

}  // namespace engine
