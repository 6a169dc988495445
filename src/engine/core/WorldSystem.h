// WorldSystem: a facility the world steps at fixed points of the frame (physics, input,
// tweens, navigation, drawing).
//
// Owns: whatever its facility needs; components register with their system (found with
// World::GetOrAddSystem) and unregister in OnDisable / OnDestroy.
// Depends on: World, which calls the hooks in its frame order; core knows no facility.
// Design decision: one small interface with empty hooks keeps the core free of physics,
// tween or UI headers, at the cost of a virtual call per system and hook each frame.
#pragma once

namespace engine {

class Scene;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  virtual void CollectInput() {}
  // One fixed step, after every FixedUpdate: simulate, then report trigger enter and exit.
  virtual void FixedStep(double fixedDeltaTime) { (void)fixedDeltaTime; }
  virtual void AdvanceTweens(double deltaTime) { (void)deltaTime; }
  virtual void SceneActivated(Scene& scene) { (void)scene; }
  virtual void Draw() {}
};

}  // namespace engine
