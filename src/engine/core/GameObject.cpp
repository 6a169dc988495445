/*
 * Keeps an object's component list and active flag, and hands lifecycle work to its World. Attach
 * and SetActive change the object's own state first and then call the world. The tag searches scan
 * the current world's objects and pass over dormant, destroyed and inactive ones.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName, std::unique_ptr<Transform> transform)
    : name(std::move(objectName)), world_(&world), transform_(transform.get()) {
  // The transform skips Attach, so its owner and awoken state are set here, and zero hooks leave
  // it no per-frame calls.
  transform_->gameObject_ = this;
  transform_->awoken_ = true;
  transform_->hooks_ = 0;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  const bool nowActive = activeInHierarchy();
  // Under an inactive parent both readings are false, so only the flag changes and the world is
  // not told.
  if (dormant_ || destroyed_ || wasActive == nowActive) return;
  if (nowActive) {
    world_->ActivateTree(*this);
  } else {
    world_->DeactivateTree(*this);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, const std::type_info& type) {
  // The reference is taken before the move empties the pointer; it stays valid because the
  // component itself does not move.
  Component& added = *component;
  components_.push_back(std::move(component));
  world_->AttachComponent(*this, added, type);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  return World::current().Find(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view value) {
  for (const auto& o : World::current().objects()) {
    if (o->tag == value && !o->dormant_ && !o->destroyed_ && o->activeInHierarchy()) {
      return o.get();
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view value) {
  std::vector<GameObject*> found;
  for (const auto& o : World::current().objects()) {
    if (o->tag == value && !o->dormant_ && !o->destroyed_ && o->activeInHierarchy()) {
      found.push_back(o.get());
    }
  }
  return found;
}

}  // namespace engine
