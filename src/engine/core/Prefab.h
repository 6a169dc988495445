// Prefab: a named template that builds a fresh object tree each time it is instantiated.
//
// The factory creates objects with CreateGameObject / AddComponent and returns the root; it
// runs while the new objects are dormant, so it may wire references freely. Entries a scene
// places by hand are built with the same factory.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
  std::string name;
  std::function<GameObject&()> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
