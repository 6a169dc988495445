/*
 * Runs the frame loop and the life cycle of objects, components and scenes. Components enter
 * through AttachComponent and are called from per-hook lists that are rebuilt only between passes,
 * when marked dirty. Objects made during a scene or prefab build are dormant until Wake releases
 * the whole tree, which then gets Awake and OnEnable, with Start left to a later RunStarts.
 * Destroy only marks and queues; DestroyNow does the teardown for the sweep, scene changes and the
 * destructor alike. Scene loads pass through a queue that is served one entry at a time near the
 * end of the frame.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/Culture.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PrefStore.h"
#include "platform/WebClient.h"

namespace engine {

World::World()
    : ownPrefs_(std::make_unique<platform::MemoryPrefStore>()),
      ownConfig_(std::make_unique<platform::Config>()),
      ownClock_(std::make_unique<platform::SystemClock>()) {
  // The working pointers start at the world's own defaults. The Set functions redirect only these
  // pointers, so the defaults stay alive but unused afterwards.
  prefs_ = ownPrefs_.get();
  config_ = ownConfig_.get();
  clock_ = ownClock_.get();
  // Worlds nest: the new one becomes current and remembers the one before, which the destructor
  // puts back.
  previous_ = current_;
  current_ = this;
  Time::Reset();
  auto untitled = std::make_unique<Scene>("Untitled");
  auto keepAlive = std::make_unique<Scene>("DontDestroyOnLoad");
  untitled->world_ = keepAlive->world_ = this;
  untitled->loaded_ = keepAlive->loaded_ = true;
  // The raw pointers are taken before the scenes move into scenes_; the Scene objects stay at the
  // same address because only their unique_ptr moves.
  activeScene_ = untitled.get();
  ddolScene_ = keepAlive.get();
  scenes_.push_back(std::move(untitled));
  scenes_.push_back(std::move(keepAlive));
}

World::~World() {
  // Tear down as a scene unload does, so OnDisable / OnDestroy see a consistent world.
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object->transform().parent() == nullptr) roots.push_back(object.get());
  }
  // Runs while systems_ is still filled, so OnDisable and OnDestroy can still reach the
  // facilities. Roots are enough, since DestroyNow collects their children.
  DestroyNow(std::move(roots), {});
  loads_.clear();
  systems_.clear();
  if (current_ == this) current_ = previous_;
}

const platform::Culture& World::culture() const {
  // Made on first use and then kept. If SetCulture came first, culture_ is already set and no
  // default is built, which is why both members are mutable.
  if (culture_ == nullptr) {
    ownCulture_ =
        std::make_unique<platform::Culture>(platform::Culture::FromConfigOrEnvironment(""));
    culture_ = ownCulture_.get();
  }
  return *culture_;
}

World& World::current() {
  if (current_ == nullptr) throw std::logic_error("no engine::World exists; create one first");
  return *current_;
}

namespace {

// A system's step may add a system (a button's handler enables a component that asks for a
// facility not used before), which grows the list under the loop. So the list is walked by
// index up to the length it had when the step began: a system added during a step joins at the
// next one, as objects created during a step wait for the next frame.
template <typename Step>
void ForEachSystem(const std::vector<std::unique_ptr<WorldSystem>>& systems, Step&& step) {
  const std::size_t count = systems.size();
  // Indexing anew each time matters because an added system may reallocate the vector; a reference
  // to the system itself stays valid, as it lives behind a unique_ptr.
  for (std::size_t i = 0; i < count; ++i) step(*systems[i]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The frame. Each step is one function below, called in this order and no other.

void World::Step(double realDeltaTime) {
  AdvanceTime(realDeltaTime);
  CollectInput();
  ServeOutside();
  MixAudio();
  RunStarts();
  RunFixedSteps();  // FixedUpdate, then the physics step with its trigger reports
  RunUpdates();
  RunDueInvokes();
  ResumeRoutines();
  AdvanceTweens();
  AdvanceTimelines();
  MoveAgents();
  LayoutUi();
  RunLateUpdates();
  SweepDestroyed();
  // Runs after the sweep. Awake and OnEnable of the new scene's objects happen here, while their
  // Start waits for RunStarts in the next frame.
  ActivateLoadedScene();
  EndFramePrefs();
  Draw();
}

void World::AdvanceTime(double realDeltaTime) {
  // The clamp applies to the unscaled clock too, so a long stall cannot make either clock jump by
  // more than the maximum. With timeScale 0.5, a real delta of 0.02 gives deltaTime 0.01 and
  // unscaledDeltaTime 0.02.
  const double real = std::clamp(realDeltaTime, 0.0, Time::kMaximumDeltaTime);
  ++Time::frameCount;
  Time::unscaledDeltaTime = real;
  Time::deltaTime = real * Time::timeScale;
  Time::unscaledTime += real;
  Time::time += Time::deltaTime;
  routines_.BeginFrame();
}

void World::CollectInput() {
  // Web results land here, between frames, so a routine waiting on one sees it this frame.
  if (web_ != nullptr) web_->Poll();
  ForEachSystem(systems_, [](WorldSystem& system) { system.CollectInput(); });
}

void World::ServeOutside() {
  ForEachSystem(systems_, [](WorldSystem& system) { system.ServeOutside(); });
}

void World::MixAudio() {
  ForEachSystem(systems_, [](WorldSystem& system) { system.MixAudio(); });
}

void World::RunStarts() {
  // Components that become live during this step start next frame.
  startBatch_.swap(startQueue_);
  for (Component* c : startBatch_) {
    // Cleared even when the component is skipped, so that one disabled before its Start can be
    // queued again by EnableComponent.
    c->startQueued_ = false;
    if (c->destroyed_ || !c->live_ || c->started_) continue;
    // Set before Start runs, so that disabling and re-enabling the component inside its own Start
    // does not queue it a second time.
    c->started_ = true;
    c->RefreshTicking();
    c->Guarded("Start", [c] { c->Start(); });
  }
  startBatch_.clear();
}

void World::RunFixedSteps() {
  // Half a microsecond of slack so 1/60 s frames add up to a 0.02 s step exactly when expected.
  constexpr double kSlack = 5e-7;
  // With 1/60 s frames and a 0.02 s step, frame 1 gathers 0.0167 and runs nothing; frames 2 to 6
  // run one step each and leave 0.0133, 0.01, 0.0067, 0.0033 and 0. A long frame runs several
  // steps in a row.
  fixedAccumulator_ += Time::deltaTime;
  if (fixedAccumulator_ + kSlack < Time::fixedDeltaTime) return;
  const double frameDelta = Time::deltaTime;
  // Code that reads Time::deltaTime during a fixed step sees the fixed length; the frame's own
  // value is put back after the loop.
  Time::deltaTime = Time::fixedDeltaTime;
  while (fixedAccumulator_ + kSlack >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    // Inside the loop, so components added by one fixed step take part in the next, even within
    // the same frame.
    RebuildCallListsIfDirty();
    for (Component* c : fixedUpdateList_) {
      if (c->ticking_) c->Guarded("FixedUpdate", [c] { c->FixedUpdate(); });
    }
    ForEachSystem(systems_, [](WorldSystem& system) { system.FixedStep(Time::fixedDeltaTime); });
  }
  // The slack can let a step run slightly early and leave a tiny negative rest, which is dropped
  // here.
  fixedAccumulator_ = std::max(fixedAccumulator_, 0.0);
  Time::deltaTime = frameDelta;
}

void World::RunUpdates() {
  RebuildCallListsIfDirty();
  for (Component* c : updateList_) {
    // ticking_ is tested right before each call, so a component switched off earlier in this pass
    // is skipped although it is still listed.
    if (c->ticking_) c->Guarded("Update", [c] { c->Update(); });
  }
}

void World::RunDueInvokes() { invokes_.FireDue(Time::time); }

void World::ResumeRoutines() { routines_.ResumeDue(); }

void World::AdvanceTweens() {
  ForEachSystem(systems_, [](WorldSystem& system) { system.AdvanceTweens(Time::deltaTime); });
}

void World::AdvanceTimelines() {
  ForEachSystem(systems_, [](WorldSystem& system) { system.AdvanceTimelines(Time::deltaTime); });
}

void World::MoveAgents() {
  ForEachSystem(systems_, [](WorldSystem& system) { system.MoveAgents(Time::deltaTime); });
}

void World::LayoutUi() {
  ForEachSystem(systems_, [](WorldSystem& system) { system.LayoutUi(); });
}

void World::RunLateUpdates() {
  RebuildCallListsIfDirty();
  for (Component* c : lateUpdateList_) {
    if (c->ticking_) c->Guarded("LateUpdate", [c] { c->LateUpdate(); });
  }
}

void World::SweepDestroyed() {
  // OnDestroy may destroy more; keep sweeping until nothing is left (bounded by the objects).
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> roots;
    // The queues hold Refs, not plain pointers, and entries whose target no longer resolves are
    // skipped.
    for (const Ref<GameObject>& ref : destroyQueue_) {
      if (GameObject* object = ref.get()) roots.push_back(object);
    }
    std::vector<Component*> components;
    for (const Ref<Component>& ref : componentDestroyQueue_) {
      if (Component* component = ref.get()) components.push_back(component);
    }
    // Emptied before DestroyNow, because its callbacks may queue more; those entries must survive
    // for the next turn of the loop.
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    DestroyNow(std::move(roots), std::move(components));
  }
}

// Serves only the front load, so scenes activate in request order and a load held back by
// allowSceneActivation also holds those behind it. A scene built in frame 10 can activate in frame
// 11 at the earliest.
void World::ActivateLoadedScene() {
  if (loads_.empty()) return;
  AsyncOperation& load = *loads_.front();
  if (!load.built_) {
    load.built_ = BuildScene(load.sceneName_);
    load.builtFrame_ = Time::frameCount;
    load.progress_ = 0.9f;
    return;
  }
  if (!load.allowSceneActivation || Time::frameCount <= load.builtFrame_) return;
  // load refers to the object owned by the queue entry, so this copy keeps it alive after
  // pop_front until its final state is written.
  const std::shared_ptr<AsyncOperation> keep = loads_.front();
  loads_.pop_front();
  ActivateScene(std::move(load.built_));
  load.progress_ = 1.0f;
  load.done_ = true;
}

void World::EndFramePrefs() { prefs_->EndFrame(); }

void World::Draw() {
  ForEachSystem(systems_, [](WorldSystem& system) { system.Draw(); });
}

// ---------------------------------------------------------------------------------------------
// Objects and components.

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  return Create(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject& World::Create(std::string name, std::unique_ptr<Transform> transform,
                          Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name), std::move(transform));
  GameObject& created = *object;
  created.dormant_ = dormantDepth_ > 0;
  // During a build the object belongs to the scene being built, otherwise to the active one. If a
  // parent is given, SetParent below leads to OnParentChanged, which replaces this with the
  // parent's scene.
  created.scene_ = buildingScene_ != nullptr ? buildingScene_ : activeScene_;
  objects_.push_back(std::move(object));
  if (parent != nullptr) created.transform().SetParent(parent, false);
  return created;
}

int World::TypeRank(const std::type_info& type) {
  auto [it, added] = typeRanks_.try_emplace(std::type_index(type), 0);
  // The size already includes the new entry, so ranks run 1, 2, 3 in the order in which types are
  // first attached. RebuildCallListsIfDirty sorts by them.
  if (added) it->second = static_cast<int>(typeRanks_.size());
  return it->second;
}

void World::AttachComponent(GameObject& owner, Component& component, const std::type_info& type) {
  component.gameObject_ = &owner;
  component.typeRank_ = TypeRank(type);
  components_.push_back(&component);
  callListsDirty_ = true;
  // Components on dormant or inactive objects are only registered here; ActivateTree gives them
  // Awake later.
  if (owner.dormant_ || !owner.activeInHierarchy()) return;
  component.awoken_ = true;
  component.Guarded("Awake", [&] { component.Awake(); });
  // Checked again because Awake may have disabled or destroyed the component or deactivated its
  // owner.
  if (component.enabled_ && !component.destroyed_ && owner.activeInHierarchy()) {
    EnableComponent(component);
  }
}

void World::RebuildCallListsIfDirty() {
  if (!callListsDirty_) return;
  callListsDirty_ = false;
  fixedUpdateList_.clear();
  updateList_.clear();
  lateUpdateList_.clear();
  for (Component* c : components_) {
    if (c->hooks_ & Component::kFixedUpdateHook) fixedUpdateList_.push_back(c);
    if (c->hooks_ & Component::kUpdateHook) updateList_.push_back(c);
    if (c->hooks_ & Component::kLateUpdateHook) lateUpdateList_.push_back(c);
  }
  // Calls grouped by type: the same code runs back to back, in creation order within a type.
  const auto byType = [](const Component* a, const Component* b) {
    return a->typeRank_ < b->typeRank_;
  };
  std::stable_sort(fixedUpdateList_.begin(), fixedUpdateList_.end(), byType);
  std::stable_sort(updateList_.begin(), updateList_.end(), byType);
  std::stable_sort(lateUpdateList_.begin(), lateUpdateList_.end(), byType);
}

void World::EnableComponent(Component& c) {
  if (c.live_ || c.destroyed_) return;
  // Set before the hook, so a nested enable from within OnEnable returns at once. The Start queue
  // is filled before OnEnable runs, and startQueued_ prevents a double entry.
  c.live_ = true;
  c.RefreshTicking();
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
  c.Guarded("OnEnable", [&] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
  // OnDisable is thus paired with an earlier enable. A pending Start entry is left in the queue,
  // and RunStarts passes over it while the component is not live.
  if (!c.live_) return;
  c.live_ = false;
  c.RefreshTicking();
  c.Guarded("OnDisable", [&] { c.OnDisable(); });
}

void World::ActivateTree(GameObject& object) {
  if (object.destroyed_ || object.dormant_ || !object.activeInHierarchy()) return;
  // Index loops: a hook may add components or children; those added here are handled too.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Guarded("Awake", [&] { c.Awake(); });
    }
    if (!object.activeInHierarchy()) return;  // Awake or OnEnable deactivated it
    // Each component gets Awake and OnEnable before the next one's Awake; a disabled component
    // still gets Awake but no OnEnable.
    if (c.enabled_) EnableComponent(c);
  }
  // Copied because hooks further down may reparent children and change the list. The parent test
  // below then skips those that have moved away.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    if (child->parent() == &object.transform()) ActivateTree(child->gameObject());
  }
}

void World::DeactivateTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    DisableComponent(c);
    // Routines stop for disabled components too. DisableComponent itself makes no such call, so
    // switching off a single component does not stop them here.
    routines_.StopAll(c);
  }
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    // A child that is itself switched off was already inactive in the hierarchy, so its subtree
    // needs no second pass.
    if (child->gameObject().activeSelf_) DeactivateTree(child->gameObject());
  }
}

// Clears the flag on the whole tree before any hook runs, because ActivateTree turns back at
// dormant objects and an early Awake may act on objects deeper in the tree.
void World::Wake(GameObject& root) {
  std::vector<GameObject*> tree{&root};
  for (std::size_t i = 0; i < tree.size(); ++i) {
    tree[i]->dormant_ = false;
    for (Transform* child : tree[i]->transform().children()) tree.push_back(&child->gameObject());
  }
  ActivateTree(root);
}

// Called by SetParent after the relink. A dormant object changes scene but gets no hooks, and a
// live one gets them only if its effective active state really changed. Without a parent it keeps
// its current scene.
void World::OnParentChanged(GameObject& object, bool wasActiveInHierarchy) {
  Transform* parent = object.transform().parent();
  MoveToScene(object, parent != nullptr ? parent->gameObject().scene_ : object.scene_);
  if (object.dormant_) return;
  const bool nowActive = object.activeInHierarchy();
  if (nowActive && !wasActiveInHierarchy) ActivateTree(object);
  if (!nowActive && wasActiveInHierarchy) DeactivateTree(object);
}

// Moves the whole subtree, so that a tree stays within a single scene.
void World::MoveToScene(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform().children()) MoveToScene(child->gameObject(), scene);
}

// Marks this object alone; its children and components are marked when DestroyNow collects them.
// The mark also makes a second call do nothing.
void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  // The cast also catches classes derived from Transform, such as those given to
  // CreateGameObjectWith.
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    platform::Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject");
    return;
  }
  if (component.destroyed_) return;
  // live_ is left as it is, so DisableComponent can still call OnDisable during the sweep.
  component.destroyed_ = true;
  component.RefreshTicking();
  componentDestroyQueue_.emplace_back(&component);
}

void World::DestroyNow(
    std::vector<GameObject*> roots,  // NOLINT(performance-unnecessary-value-param)
    std::vector<Component*> components) {
  // Collect every object of the trees, parents before children.
  std::vector<GameObject*> doomed;
  for (GameObject* root : roots) {
    const std::size_t first = doomed.size();
    doomed.push_back(root);
    for (std::size_t i = first; i < doomed.size(); ++i) {
      for (Transform* child : doomed[i]->transform().children()) {
        doomed.push_back(&child->gameObject());
      }
    }
  }
  // Removes duplicates, for example when an object and its child were both queued. Sorting is by
  // address, so the parent-first order ends here and later loops must not rely on it.
  std::sort(doomed.begin(), doomed.end());
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());

  std::vector<Component*> dying = std::move(components);
  for (GameObject* object : doomed) {
    object->destroyed_ = true;
    for (auto& c : object->components_) dying.push_back(c.get());
  }
  std::sort(dying.begin(), dying.end());
  dying.erase(std::unique(dying.begin(), dying.end()), dying.end());

  // Callbacks first, while every dying object still exists.
  for (Component* c : dying) {
    c->destroyed_ = true;
    DisableComponent(*c);
    routines_.StopAll(*c);
  }
  for (Component* c : dying) {
    // A component that never had Awake, such as one on an object that was never active, gets no
    // OnDestroy.
    if (c->awoken_) c->Guarded("OnDestroy", [c] { c->OnDestroy(); });
    routines_.StopAll(*c);  // OnDestroy may have started one
    invokes_.CancelAll(*c);
  }

  // Then unlink and delete.
  std::erase_if(components_, [](const Component* c) { return c->destroyed_; });
  std::erase_if(startQueue_, [](const Component* c) { return c->destroyed_; });
  // The call lists hold plain pointers to the dying components, so they must be rebuilt before the
  // next pass.
  callListsDirty_ = true;
  for (GameObject* object : doomed) {
    // Only links to surviving parents need cutting; inside a doomed tree both ends go away
    // together.
    if (Transform* parent = object->transform().parent();
        parent && !parent->gameObject().destroyed_) {
      object->transform().DetachFromParent();
    }
  }
  for (Component* c : dying) {
    GameObject& owner = c->gameObject();
    // On a surviving owner, erasing the unique_ptr deletes the component. Components of destroyed
    // owners go with their object, which is erased last because these loops still read owners and
    // parents.
    if (!owner.destroyed_) {
      std::erase_if(owner.components_, [c](const auto& own) { return own.get() == c; });
    }
  }
  std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
  if (!prefab) throw MissingReference("Prefab");
  // While the depth is above zero, Create makes objects dormant, so no Awake runs on a half-built
  // tree. The catch block restores the count, or later objects would stay dormant.
  ++dormantDepth_;
  GameObject* root = nullptr;
  try {
    root = &prefab.build();
  } catch (...) {
    --dormantDepth_;
    throw;
  }
  --dormantDepth_;
  root->name = prefab.name + "(Clone)";
  // Done before Wake, so Awake already sees the final parent and name.
  if (parent != nullptr) root->transform().SetParent(parent, worldPositionStays);
  // Inside another build the tree stays dormant and waking is left to the outer one.
  if (dormantDepth_ == 0) Wake(*root);
  return *root;
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (&root != &object) {
    platform::Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root '" +
                           root.name + "' of '" + object.name + "'");
  }
  // ActivateScene destroys only roots whose scene is the old active one, so a tree moved here
  // outlives scene changes.
  MoveToScene(root, ddolScene_);
}

// A plain name matches an object at any depth, the earliest created first. With a slash the search
// starts at roots: "/A/B" becomes root "A" and rest "B", while "/A" leaves no rest and so matches
// a root only.
GameObject* World::Find(std::string_view nameOrPath) const {
  const auto usable = [](const GameObject& o) {
    return !o.dormant_ && !o.destroyed_ && o.activeInHierarchy();
  };
  if (nameOrPath.find('/') == std::string_view::npos) {
    for (const auto& o : objects_) {
      if (o->name == nameOrPath && usable(*o)) return o.get();
    }
    return nullptr;
  }
  std::string_view path = nameOrPath;
  if (path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (const auto& o : objects_) {
    if (o->transform().parent() != nullptr || o->name != rootName || !usable(*o)) continue;
    if (rest.empty()) return o.get();
    // If the object found under this root is not usable, the search goes on with the next root of
    // the same name.
    if (Transform* found = o->transform().Find(rest); found && usable(found->gameObject())) {
      return &found->gameObject();
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scenes.

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  // Registering a name again replaces its earlier builder.
  builders_[name] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return builders_.find(std::string(name)) != builders_.end();
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<AsyncOperation>();
  load->sceneName_ = name;
  if (!HasScene(name)) {
    platform::Log::Error("Scene '" + name +
                         "' couldn't be loaded because it has not been registered");
    return load;  // never progresses
  }
  loads_.push_back(load);
  return load;
}

// Skips the load queue: the old scene's objects are destroyed before this returns.
bool World::OpenScene(const std::string& name) {
  if (!HasScene(name)) {
    platform::Log::Error("Scene '" + name +
                         "' couldn't be opened because it has not been registered");
    return false;
  }
  ActivateScene(BuildScene(name));
  return true;
}

std::unique_ptr<Scene> World::BuildScene(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  scene->world_ = this;
  // Saved and restored so that a scene build started within another gives the outer scene back to
  // Create.
  Scene* previousBuilding = buildingScene_;
  buildingScene_ = scene.get();
  ++dormantDepth_;
  try {
    builders_.at(name)(*scene);
  } catch (const std::exception& e) {
    platform::Log::Error("Scene '" + name + "' failed to build: " + e.what());
  }
  --dormantDepth_;
  buildingScene_ = previousBuilding;
  return scene;
}

void World::ActivateScene(std::unique_ptr<Scene> scene) {
  // Unload: every object of the old scene except the kept-alive ones.
  Scene* old = activeScene_;
  std::vector<GameObject*> oldRoots;
  for (const auto& o : objects_) {
    if (o->scene_ == old && o->transform().parent() == nullptr) oldRoots.push_back(o.get());
  }
  DestroyNow(std::move(oldRoots), {});
  std::erase_if(scenes_, [old](const auto& s) { return s.get() == old; });

  Scene* next = scene.get();
  next->loaded_ = true;
  scenes_.push_back(std::move(scene));
  // Set before waking, so that objects created by an Awake in the new scene belong to it.
  activeScene_ = next;

  // Gathered first because hooks run by Wake may create objects and grow objects_, which would
  // break a loop over it. A root destroyed by an earlier root's hook is skipped below.
  std::vector<GameObject*> newRoots;
  for (const auto& o : objects_) {
    if (o->scene_ == next && o->transform().parent() == nullptr) newRoots.push_back(o.get());
  }
  for (GameObject* root : newRoots) {
    if (!root->destroyed_) Wake(*root);
  }
  ForEachSystem(systems_, [next](WorldSystem& system) { system.SceneActivated(*next); });
}

// Scans all objects of the world, so the result is in creation order. Inactive roots are included,
// while those already marked for destruction are left out.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : world_->objects()) {
    if (o->scene() == this && o->transform().parent() == nullptr && !o->isDestroyed()) {
      roots.push_back(o.get());
    }
  }
  return roots;
}

}  // namespace engine
