// PhysicsFixture: a headless world with helpers that place boxes, bodies and movers, and a
// TriggerProbe that records the trigger reports its object receives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/core/WorldFixture.h"

namespace enginetest {

// Appends "<object>.enter(<other>)" / "<object>.exit(<other>)" to a shared list.
class TriggerProbe : public engine::Component {
 public:
  explicit TriggerProbe(std::vector<std::string>& events) : events_(&events) {}
  void OnTriggerEnter(engine::Collider& other) override {
    events_->push_back(name() + ".enter(" + other.name() + ")");
  }
  void OnTriggerExit(engine::Collider& other) override {
    events_->push_back(name() + ".exit(" + other.name() + ")");
  }

 private:
  std::vector<std::string>* events_;
};

class PhysicsFixture : public WorldFixture {
 protected:
  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::Of(*world); }

  // A static box (no Rigidbody) centred at `position`.
  engine::BoxCollider& StaticBox(const std::string& name, const engine::Vector3& position,
                                 const engine::Vector3& size, bool trigger = false) {
    engine::GameObject& object = world->CreateGameObject(name);
    object.transform().localPosition = position;
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }

  // A box with a Rigidbody (added first, so the box is its shape from the start).
  engine::Rigidbody& BodyBox(const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, bool kinematic = false) {
    engine::GameObject& object = world->CreateGameObject(name);
    object.transform().localPosition = position;
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.isKinematic = kinematic;
    object.AddComponent<engine::BoxCollider>().size = size;
    return body;
  }

  // A floor whose top is at y = 0.
  engine::BoxCollider& Floor() {
    return StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
  }

  engine::CharacterMover& Mover(const std::string& name, const engine::Vector3& feet) {
    engine::GameObject& object = world->CreateGameObject(name);
    object.transform().localPosition = feet;
    return object.AddComponent<engine::CharacterMover>();
  }
};

}  // namespace enginetest
