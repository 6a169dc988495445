// NavMeshAgent: walks its object over the navigation mesh to a destination, around obstacles
// and other agents.
//
// Owns: the agent's tuning (public, read every frame), its destination and what it knows of
// its path. Registers with NavMeshSystem while enabled; the system's crowd moves it.
// Depends on: core; NavMeshSystem (path planning, the crowd, the surface heights).
// Never: moves on real time. Agents advance after Update and routines, before LateUpdate, by
// the game's frame time; with timeScale 0 nothing moves.
// Contract: remainingDistance() is infinity while no path is known (no destination yet, the
// agent not on a mesh, or the destination unreachable), the path length to the destination
// while walking, and exactly 0 once the agent has arrived, which leaves it standing on the
// destination (on the floor's top surface). SetDestination plans at once, so the distance is
// known in the same frame. Writing a zero velocity stops the agent and drops its path; a
// non-zero one steers it by hand.
// Design decision: the system writes the transform only when the agent moved (or was placed),
// and follows a transform moved by other code: a shove of up to half a metre (a rigid body
// settling, a bump) keeps the path and the speed, a longer jump places the agent afresh there
// and plans again. Carrying code should disable the agent while it holds the object; the cost
// of not doing so is an agent left on the floor under the hand, which others walk around.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshSystem;

class NavMeshAgent : public Component {
 public:
  // Tuning, read every frame.
  float speed = 2.0f;           // metres per second, at most
  float acceleration = 8.0f;    // metres per second squared
  float angularSpeed = 360.0f;  // degrees per second it turns to face where it walks
  float radius = 0.3f;          // kept clear of other agents
  float height = 1.0f;
  bool isStopped = false;      // stands still and keeps its destination while true
  bool updateRotation = true;  // turn the object toward where it walks (about y only)

  // Plans a path to the point of the mesh nearest `target` and walks it. False when no part of
  // the mesh lies within 1 m across or 2 m up or down of the target (the agent then stands and
  // remainingDistance() is infinity). Before the agent is on a mesh (a scene still activating)
  // the request is kept and planned once it is.
  bool SetDestination(const Vector3& target);
  // Where it is heading: the point of the mesh found for the last SetDestination (or the point
  // asked for while it has not been planned yet).
  Vector3 destination() const { return planned_ ? target_ : requested_; }
  float remainingDistance() const;

  Vector3 velocity() const;
  void SetVelocity(const Vector3& value);

  bool isOnNavMesh() const { return crowdIndex_ >= 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshSystem;

  enum class Motion {
    Idle,         // no destination
    Walking,      // a complete path to target_
    Unreachable,  // walking as near as it can get; remainingDistance is infinity
    Arrived,      // standing on target_
    Steered,      // moving at a velocity set by hand
  };

  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  NavMeshSystem* system_ = nullptr;  // set while registered
  int crowdIndex_ = -1;              // slot in the system's crowd while placed
  Motion motion_ = Motion::Idle;
  bool wantsDestination_ = false;  // SetDestination waits for the agent to be placed
  bool planned_ = false;           // target_ holds the mesh point of the destination
  bool snapOnPlace_ = true;        // placing puts the object onto the mesh
  bool wasStopped_ = false;
  // The remaining distance when isStopped took hold: the crowd drops the corridor of a held
  // agent, so the distance is kept from the moment it stopped.
  float stoppedRemaining_ = -1.0f;
  bool reportedOffMesh_ = false;  // warned once that it stands off the mesh
  Vector3 requested_{0.0f};
  Vector3 target_{0.0f};
  Vector3 steer_{0.0f};
  Vector3 lastPosition_{0.0f};  // the transform's position as the system last left it
  Vector3 stepStart_{0.0f};     // the crowd position before this frame's step
  mutable float remaining_ = kInfinity;
  mutable long long remainingStep_ = -1;  // the system step remaining_ was measured at
  float appliedSpeed_ = -1.0f, appliedAcceleration_ = -1.0f, appliedRadius_ = -1.0f,
        appliedHeight_ = -1.0f;
};

}  // namespace engine
