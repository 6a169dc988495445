/*
 * Keeps what the agent was asked to do and passes it to NavMeshSystem, which plans paths and moves
 * the agent. Requests made before the agent has a crowd slot wait in its fields until the system
 * places it. Distance and velocity are read back from the system.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
  requested_ = target;
  planned_ = false;
  remainingStep_ = -1;
  if (system_ == nullptr || crowdIndex_ < 0) {
    wantsDestination_ = true;
    if (motion_ != Motion::Steered) motion_ = Motion::Idle;
    return true;
  }
  return system_->Plan(*this);
}

float NavMeshAgent::remainingDistance() const {
  switch (motion_) {
    case Motion::Arrived: return 0.0f;
    case Motion::Walking:
      return system_ != nullptr && crowdIndex_ >= 0 ? system_->RemainingDistance(*this) : kInfinity;
    default: return kInfinity;
  }
}

Vector3 NavMeshAgent::velocity() const {
  return system_ != nullptr && crowdIndex_ >= 0 ? system_->Velocity(*this) : Vec3::zero;
}

void NavMeshAgent::SetVelocity(const Vector3& value) {
  // A destination still waiting would otherwise be planned in place of the steering once the agent
  // is placed.
  wantsDestination_ = false;
  remainingStep_ = -1;
  // Compares the squared length, so anything slower than 1e-6 m/s counts as a stop.
  if (glm::dot(value, value) < 1e-12f) {
    // Stopping drops the path; an agent standing on its destination still reads 0.
    steer_ = Vec3::zero;
    if (motion_ != Motion::Arrived) motion_ = Motion::Idle;
    if (system_ != nullptr && crowdIndex_ >= 0) system_->Halt(*this);
    return;
  }
  steer_ = value;
  motion_ = Motion::Steered;
  if (system_ != nullptr && crowdIndex_ >= 0) system_->Steer(*this);
}

void NavMeshAgent::OnEnable() { world().GetOrAddSystem<NavMeshSystem>().Add(*this); }

void NavMeshAgent::OnDisable() {
  if (system_ != nullptr) system_->Remove(*this);
}

}  // namespace engine
