// GameObject: a named thing in a scene, with a transform and components.
//
// Owns: its components (the transform first), its name, tag, layer and active flag.
// Depends on: World, which owns every game object and runs the lifecycle.
// Never: is deleted by game code; Destroy marks it and the world deletes it (with its
// children) at the end of the frame.
// Design decision: objects made while a scene is built or a prefab is instantiated stay
// dormant (no Awake) until the scene activates or Instantiate finishes, so a builder can wire
// references between objects in any order before any game code runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }

  void SetActive(bool value);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  bool CompareTag(std::string_view value) const { return tag == value; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), typeid(T));
    return added;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* match = dynamic_cast<T*>(c.get()); match != nullptr && !c->destroyed_) {
        return match;
      }
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* match = dynamic_cast<T*>(c.get()); match != nullptr && !c->destroyed_) {
        found.push_back(match);
      }
    }
    return found;
  }

  // Depth first, this object included; inactive objects only with includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }

  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool isDestroyed() const { return destroyed_; }  // Destroy was called; gone at frame end

  // Active objects only: by name, or by path from a root ("Canvas/Panel/Label").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component, const std::type_info& type);

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (Transform* child : transform_->children()) {
      child->gameObject().CollectInChildren<T>(found, includeInactive);
    }
  }

  World* world_;
  Scene* scene_ = nullptr;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool dormant_ = false;    // built but not yet activated (scene loading, Instantiate)
  bool destroyed_ = false;  // Destroy was called
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
