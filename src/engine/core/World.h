// World: every game object, the scenes, and the frame that steps them.
//
// Owns: the game objects (in creation order), the scenes, the registered scene builders, the
// routine scheduler, the deferred calls, the facilities (WorldSystem) and the platform
// services the game reaches through the engine (prefs store, device, configuration, local
// clock, culture, web client; the web client is polled once per frame, before input).
// Depends on: platform (PrefStore, Device, Config, Log).
// Never: erases while iterating. Objects made during a step join the next frame's call lists;
// destroyed objects are marked and swept after LateUpdate.
// Design decision: one current world, reached through World::current() by the free functions
// game code calls (Find, Destroy, Instantiate, SceneManager); the cost is global state, kept to
// this one pointer.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeQueue.h"
#include "engine/core/Prefab.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldSystem.h"

namespace platform {
class Clock;
class Config;
class Culture;
class Device;
class PrefStore;
class WebClient;
}  // namespace platform

namespace engine {

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world game code talks to: the newest one alive.
  static World& current();
  static World* currentOrNull() { return current_; }

  // One frame of `realDeltaTime` seconds (the injected clock).
  void Step(double realDeltaTime);

  // Objects. Made while a scene is built or a prefab instantiated, they stay dormant until
  // that finishes; otherwise they are live at once.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  template <typename TTransform>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): moved into Create, which keeps it.
  GameObject& CreateGameObjectWith(std::string name, Transform* parent = nullptr) {
    return Create(std::move(name), std::make_unique<TTransform>(), parent);
  }
  void Destroy(GameObject& object);  // at the end of the frame, with its children
  void Destroy(Component& component);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                          bool worldPositionStays = false);
  void DontDestroyOnLoad(GameObject& object);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  GameObject* Find(std::string_view nameOrPath) const;

  template <typename T>
  T* FindObjectOfType() const {
    for (Component* c : components_) {
      if (auto* match = dynamic_cast<T*>(c);
          match != nullptr && !c->destroyed_ && c->gameObject().activeInHierarchy()) {
        return match;
      }
    }
    return nullptr;
  }

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;  // the registered scenes, sorted
  // Builds at the end of this frame; activates at the end of a later frame once allowed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Builds and activates at once (start-up, tests). False when the scene is not registered.
  bool OpenScene(const std::string& name);
  Scene& activeScene() const { return *activeScene_; }
  Scene& dontDestroyOnLoadScene() const { return *ddolScene_; }

  // Facilities.
  template <typename T, typename... Args>
  T& GetOrAddSystem(Args&&... args) {
    if (T* existing = GetSystem<T>()) return *existing;
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systemIndex_[std::type_index(typeid(T))] = systems_.size();
    systems_.push_back(std::move(system));
    return added;
  }
  template <typename T>
  T* GetSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
  }

  RoutineScheduler& routines() { return routines_; }
  InvokeQueue& invokes() { return invokes_; }

  // Platform services. The world starts with an in-memory prefs store and no device.
  platform::PrefStore& prefs() const { return *prefs_; }
  void SetPrefs(platform::PrefStore& prefs) { prefs_ = &prefs; }
  platform::Device* device() const { return device_; }
  void SetDevice(platform::Device* device) { device_ = device; }
  const platform::Config& config() const { return *config_; }
  void SetConfig(const platform::Config& config) { config_ = &config; }
  // The local clock starts as the system clock; the culture as the environment's, made when
  // first asked for (ICU start-up is not free, and most test worlds never format a date).
  const platform::Clock& clock() const { return *clock_; }
  void SetClock(const platform::Clock& clock) { clock_ = &clock; }
  const platform::Culture& culture() const;
  void SetCulture(const platform::Culture& culture) { culture_ = &culture; }
  // No web client until one is given; it is polled at the start of every frame.
  platform::WebClient* web() const { return web_; }
  void SetWeb(platform::WebClient* web) { web_ = web; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  // The frame's steps, in order (see Step).
  void AdvanceTime(double realDeltaTime);
  void CollectInput();
  void ServeOutside();
  void MixAudio();
  void RunStarts();
  void RunFixedSteps();
  void RunUpdates();
  void RunDueInvokes();
  void ResumeRoutines();
  void AdvanceTweens();
  void AdvanceTimelines();
  void MoveAgents();
  void LayoutUi();
  void RunLateUpdates();
  void SweepDestroyed();
  void ActivateLoadedScene();
  void EndFramePrefs();
  void Draw();

  GameObject& Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  void AttachComponent(GameObject& owner, Component& component, const std::type_info& type);
  int TypeRank(const std::type_info& type);
  void RebuildCallListsIfDirty();

  // Lifecycle transitions.
  void ActivateTree(GameObject& object);    // Awake (first time) and OnEnable, depth first
  void DeactivateTree(GameObject& object);  // OnDisable, routines stopped, depth first
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void Wake(GameObject& root);  // dormant tree becomes live
  void OnParentChanged(GameObject& object, bool wasActiveInHierarchy);
  void MoveToScene(GameObject& object, Scene* scene);
  // By value: every caller moves its lists in.
  void DestroyNow(std::vector<GameObject*> roots,  // NOLINT(performance-unnecessary-value-param)
                  std::vector<Component*> components);
  void ActivateScene(std::unique_ptr<Scene> scene);
  std::unique_ptr<Scene> BuildScene(const std::string& name);

  static inline World* current_ = nullptr;
  World* previous_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> fixedUpdateList_;
  std::vector<Component*> updateList_;
  std::vector<Component*> lateUpdateList_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> startBatch_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  bool callListsDirty_ = true;
  std::unordered_map<std::type_index, int> typeRanks_;

  std::vector<std::unique_ptr<Scene>> scenes_;  // active scene and the keep-alive scene
  Scene* activeScene_ = nullptr;
  Scene* ddolScene_ = nullptr;
  Scene* buildingScene_ = nullptr;
  int dormantDepth_ = 0;
  std::unordered_map<std::string, SceneBuilder> builders_;
  std::deque<std::shared_ptr<AsyncOperation>> loads_;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, std::size_t> systemIndex_;
  RoutineScheduler routines_;
  InvokeQueue invokes_;
  double fixedAccumulator_ = 0.0;

  std::unique_ptr<platform::PrefStore> ownPrefs_;
  std::unique_ptr<platform::Config> ownConfig_;
  std::unique_ptr<platform::Clock> ownClock_;
  mutable std::unique_ptr<platform::Culture> ownCulture_;
  platform::PrefStore* prefs_ = nullptr;
  platform::Device* device_ = nullptr;
  const platform::Config* config_ = nullptr;
  const platform::Clock* clock_ = nullptr;
  mutable const platform::Culture* culture_ = nullptr;
  platform::WebClient* web_ = nullptr;
};

}  // namespace engine
