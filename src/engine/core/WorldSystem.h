// WorldSystem: a facility the world steps at named phases of the frame (input, outside
// services, the audio mix, physics, tweens, timelines, navigation agents, UI layout, drawing).
//
// Owns: whatever its facility needs; components register with their system (found with
// World::GetOrAddSystem) and unregister in OnDisable / OnDestroy.
// Depends on: World, which calls the hooks in its frame order; core knows no facility.
// Design decision: one small interface with an empty hook per phase keeps the core free of
// physics, tween or UI headers, and World::Step calls the phases in one declared order, so
// which system runs first never depends on which a component asked for first; the cost is a
// virtual call per system and phase each frame.
#pragma once

namespace engine {

class Scene;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  // The phases, in the order World::Step calls them; within a phase, systems run in the order
  // they were added.
  // Input: this frame's touches, keys and mouse.
  virtual void CollectInput() {}
  // Outside services at the start of the frame: the watchdog's heartbeat, the ad screen.
  virtual void ServeOutside() {}
  // The audio mix of what is playing as the frame starts.
  virtual void MixAudio() {}
  // One fixed step, after every FixedUpdate: simulate, then report trigger enter and exit.
  virtual void FixedStep(double fixedDeltaTime) { (void)fixedDeltaTime; }
  // After Update, deferred calls and routines, on game time: tweens, then timelines, then
  // navigation agents, then the UI layout that LateUpdate and drawing read.
  virtual void AdvanceTweens(double deltaTime) { (void)deltaTime; }
  virtual void AdvanceTimelines(double deltaTime) { (void)deltaTime; }
  virtual void MoveAgents(double deltaTime) { (void)deltaTime; }
  virtual void LayoutUi() {}
  virtual void SceneActivated(Scene& scene) { (void)scene; }
  virtual void Draw() {}
};

}  // namespace engine
