// Component: the base of every behaviour attached to a game object.
//
// Owns: its enabled flag, the lifecycle state the world drives (awake, enabled, started), and
// the routines and deferred calls it starts (they die with it).
// Depends on: GameObject, World (which calls the hooks in the documented frame order).
// Never: is created with `new` by game code; use GameObject::AddComponent.
// Design decision: the per-frame hooks (FixedUpdate, Update, LateUpdate) are called only on
// components that override them. The base versions record that they are not overridden the
// first time they run, and the world's call lists drop the component from then on; the cost
// is one wasted call per component and hook.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Routine;
class Transform;
class World;

// Identifies one routine started on a component, for StopRoutine. Empty when nothing runs.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;  // the object's name
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return live_; }

  template <typename T>
  T* GetComponent() const;

  // Lifecycle hooks; the world calls them, game components override what they need.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { DropHook(kFixedUpdateHook); }
  virtual void Update() { DropHook(kUpdateHook); }
  virtual void LateUpdate() { DropHook(kLateUpdateHook); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }

  // Routines: runs to the first wait at once, then on later frames. Starting one while the
  // object is inactive logs an error and runs nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Deferred calls by name, on game time. They fire while the component exists, active or not.
  void Invoke(std::string_view name, double delay, std::function<void()> call);
  template <typename C>
  void Invoke(std::string_view name, double delay, void (C::*method)()) {
    C* self = static_cast<C*>(this);
    Invoke(name, delay, [self, method] { (self->*method)(); });
  }
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Runs a call as a callback boundary: a ScriptError (or any exception) is logged as one
  // error line naming this component and `callback`, and swallowed. Used by the engine and by
  // facilities that call game code (buttons, triggers, tween completions).
  template <typename F>
  void Guarded(const char* callback, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      ReportError(callback, e);
    }
  }
  void ReportError(const char* callback, const std::exception& error) const;

  std::string DebugName() const;  // "Type on 'object'"

 protected:
  Component() = default;

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineScheduler;

  static constexpr std::uint8_t kFixedUpdateHook = 1;
  static constexpr std::uint8_t kUpdateHook = 2;
  static constexpr std::uint8_t kLateUpdateHook = 4;

  void DropHook(std::uint8_t hook);
  void RefreshTicking() { ticking_ = live_ && started_ && !destroyed_; }

  GameObject* gameObject_ = nullptr;
  int typeRank_ = 0;
  std::uint8_t hooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable called and OnDisable not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;  // destroyed this frame; deleted at the sweep
  bool ticking_ = false;    // gets the per-frame hooks
  int routineCount_ = 0;    // started routines still running
};

}  // namespace engine
