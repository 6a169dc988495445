// NavMeshSystem: the navigation facility of a world: the mesh, path planning and the crowd that
// moves every NavMeshAgent.
//
// Owns: the NavMesh built from the registered NavMeshModifiers, a Detour query, the Detour
// crowd, and raw pointers to the registered modifiers and agents (each removes itself in
// OnDisable, which also runs when it is destroyed, so none outlives its component).
// Depends on: core (WorldSystem hooks, Transform), physics' BoxCollider (read only), Detour.
// Never: calls game code; it moves transforms and answers the agents' questions, nothing more.
// Design decision: the mesh is built when a scene activates (SceneActivated), after every
// object of the scene has enabled, and agents step at the world's tween point (after Update and
// routines, before LateUpdate) on game time, so a game script reading remainingDistance in
// Update sees where the agents got to last frame. Paths are planned at once when a destination
// is set instead of through the crowd's queue: the distance is known in the same frame, at the
// cost of one full A* search per SetDestination.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/nav/NavMeshBuildSettings.h"

class dtCrowd;
class dtNavMeshQuery;

namespace engine {

class NavMesh;
class NavMeshAgent;
class NavMeshModifier;
class NavMeshSource;

class NavMeshSystem : public WorldSystem {
 public:
  NavMeshSystem();
  ~NavMeshSystem() override;
  NavMeshSystem(const NavMeshSystem&) = delete;
  NavMeshSystem& operator=(const NavMeshSystem&) = delete;

  // Used by the next build.
  NavMeshBuildSettings settings;

  // Builds the mesh now from the boxes of every enabled modifier, then places every agent on it
  // again and re-plans their destinations. False when no walkable polygon came out (the agents
  // then stand off the mesh). For tests and for scenes that change their layout.
  bool Rebuild();
  const NavMesh* navMesh() const { return mesh_.get(); }
  // The point of the mesh nearest `point` within `maxDistance` on each axis, on the floor's
  // surface; nothing when there is no mesh there.
  std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance) const;
  int agentCount() const { return static_cast<int>(agents_.size()); }

  // One step of every agent by `deltaTime` game seconds; nothing moves when it is 0.
  void Advance(float deltaTime);

  void SceneActivated(Scene& scene) override;
  void MoveAgents(double deltaTime) override;

  // Registration, from the components' OnEnable / OnDisable.
  void Add(NavMeshModifier& modifier);
  void Remove(NavMeshModifier& modifier);
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);

 private:
  friend class NavMeshAgent;

  // Agent requests.
  bool Plan(NavMeshAgent& agent);
  void Halt(NavMeshAgent& agent);
  void Steer(NavMeshAgent& agent);
  float RemainingDistance(const NavMeshAgent& agent) const;
  Vector3 Velocity(const NavMeshAgent& agent) const;

  // The frame step, per agent.
  void PrepareStep(NavMeshAgent& agent);
  void FinishStep(NavMeshAgent& agent, float deltaTime);

  void CollectSource(NavMeshSource& source) const;
  void RecreateCrowd(int capacity);
  bool Place(NavMeshAgent& agent);
  void Unplace(NavMeshAgent& agent);
  // Follows a move of the object by other code. True when it was a jump to a new place (the
  // agent was placed afresh, or taken off the mesh), false for none or a small shove.
  bool FollowTransform(NavMeshAgent& agent);
  void Arrive(NavMeshAgent& agent);
  void ApplyParameters(NavMeshAgent& agent);
  void PutObject(NavMeshAgent& agent, const Vector3& meshPoint);

  std::unique_ptr<NavMesh> mesh_;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  int capacity_ = 0;
  int placed_ = 0;
  float crowdRadius_ = 0.0f;
  bool stale_ = true;  // modifiers came or went since the last build
  long long step_ = 0;
  std::vector<NavMeshModifier*> modifiers_;
  std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
