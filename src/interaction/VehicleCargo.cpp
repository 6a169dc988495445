#include "interaction/VehicleCargo.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace shelter {
namespace {

constexpr float kMoved = 0.3f;  // metres

}  // namespace

void VehicleCargo::Hold(Transform& place) {
  place_ = place;
  riding_ = true;
  // Moved by code only, and its shapes must not push against the vehicle it sits in.
  if (auto* body = GetComponent<Rigidbody>()) {
    wasKinematic_ = body->isKinematic;
    body->isKinematic = true;
    body->Stop();
  }
  agents_.clear();
  for (NavMeshAgent* agent : gameObject().GetComponentsInChildren<NavMeshAgent>()) {
    if (!agent->enabled()) continue;
    agents_.emplace_back(*agent);
    agent->SetEnabled(false);
  }
  shapes_.clear();
  for (Collider* shape : gameObject().GetComponentsInChildren<Collider>()) {
    shapes_.push_back({Ref<Collider>(*shape), shape->isTrigger});
    shape->isTrigger = true;
  }
  Follow();
}

void VehicleCargo::LateUpdate() {
  if (!riding_) return;
  Transform& t = transform();
  // A nudge (an animal kept on its floor height) is not a move; a hand-over is metres away.
  const bool movedByOthers =
      !place_ || t.parent() != nullptr || glm::length(t.position() - lastPosition_) > kMoved;
  if (movedByOthers) {
    LetGo();
    return;
  }
  Follow();
}

void VehicleCargo::Follow() {
  transform().SetPositionAndRotation(place_->position(), place_->rotation());
  lastPosition_ = transform().position();
}

void VehicleCargo::LetGo() {
  riding_ = false;
  // Its shapes and body as they were at the place, before the ride: picked up again, the hand
  // then makes them what it wants; put somewhere by the game, they lie there as before.
  for (const Shape& shape : shapes_) {
    if (Collider* collider = shape.collider.get()) collider->isTrigger = shape.wasTrigger;
  }
  shapes_.clear();
  for (const Ref<NavMeshAgent>& agent : agents_) {
    if (NavMeshAgent* a = agent.get()) a->SetEnabled(true);
  }
  agents_.clear();
  if (transform().parent() != nullptr) return;
  if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = wasKinematic_;
}

}  // namespace shelter
