// SceneManager: the game's way to change scenes, on the current world.
//
// Register a builder per scene name at start-up (scenes/SceneCatalog); LoadSceneAsync builds
// the scene at the end of the frame and activates it at the end of a later frame once its
// handle's allowSceneActivation is true. The old scene's objects are destroyed, except those
// kept with DontDestroyOnLoad. Loading never changes Time::timeScale.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
 public:
  static void Register(const std::string& name, SceneBuilder builder);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static void LoadScene(const std::string& name);  // async with activation allowed
  static Scene& GetActiveScene();
};

}  // namespace engine
