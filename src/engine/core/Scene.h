// Scene: a named set of game objects, built by a registered builder.
//
// Owns: its name; the objects themselves are owned by the world and point at their scene.
// Depends on: World. Game code reads the active scene's name and its root objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Builds every object of a scene; runs while the objects are dormant (no game code runs).
using SceneBuilder = std::function<void(Scene&)>;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  std::string name_;
  class World* world_ = nullptr;
  bool loaded_ = false;
};

// The handle LoadSceneAsync returns: progress reaches 0.9 once the scene is built and stays
// there until allowSceneActivation is true; then the scene activates at the end of a frame and
// isDone reads true.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const std::string& sceneName() const { return sceneName_; }
  bool allowSceneActivation = true;

 private:
  friend class World;
  std::string sceneName_;
  std::unique_ptr<Scene> built_;
  long long builtFrame_ = 0;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace engine
