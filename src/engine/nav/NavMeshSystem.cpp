#include "engine/nav/NavMeshSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr int kMaxPath = 256;      // polygons in one planned path (the crowd's corridor size)
constexpr int kMaxStraight = 256;  // corners measured for remainingDistance
constexpr int kQueryNodes = 4096;  // A* search nodes
constexpr int kMinimumCapacity = 32;
// How far from an agent or a destination the mesh is looked for: across, up or down.
constexpr float kSearchExtents[3] = {1.0f, 2.0f, 1.0f};
// An agent this close to its destination (across) has arrived; the crowd slows agents down
// over the last two radii, and stops short of a hundredth of a metre.
constexpr float kArriveDistance = 0.05f;
// A transform further than this from where the system left it was moved by other code: up to
// kShove across it is a shove the agent takes in its stride (if the mesh lets it slide there to
// within kShoveSlack), beyond that a jump to a new place.
constexpr float kMovedByOthers = 1e-4f;
constexpr float kShove = 0.5f;
constexpr float kShoveSlack = 0.02f;

// Detour looks among the polygons whose bounds overlap the search box, so the nearest point
// it finds on them can lie outside the box; such a point does not count.
bool FindNearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vector3& point,
                 const float* halfExtents, dtPolyRef& ref, Vector3& nearest) {
  ref = 0;
  const dtStatus status = query.findNearestPoly(&point.x, halfExtents, &filter, &ref, &nearest.x);
  const Vector3 gap = glm::abs(nearest - point);
  return dtStatusSucceed(status) && ref != 0 && gap.x <= halfExtents[0] &&
         gap.y <= halfExtents[1] && gap.z <= halfExtents[2];
}

bool FindNearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vector3& point,
                 dtPolyRef& ref, Vector3& nearest) {
  return FindNearest(query, filter, point, kSearchExtents, ref, nearest);
}

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

float DistanceAcross(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

dtCrowdAgentParams CrowdParameters(const NavMeshAgent& agent, float crowdRadius) {
  dtCrowdAgentParams params{};
  params.radius = std::clamp(agent.radius, 0.0f, crowdRadius);
  params.height = std::max(agent.height, 0.01f);
  params.maxAcceleration = std::max(agent.acceleration, 0.0f);
  params.maxSpeed = std::max(agent.speed, 0.0f);
  // Neighbours are looked for within eight radii (2.4 m for an animal): enough to plan around
  // an agent coming the other way. The customary twelve made the neighbour search the dearest
  // part of a crowd step.
  params.collisionQueryRange = params.radius * 8.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  // No separation force: it holds agents off a destination next to one already standing
  // there. Velocity planning and the crowd's collision pass keep them apart.
  params.separationWeight = 0.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  return params;
}

int CapacityFor(int agents, int atLeast) {
  int capacity = std::max(kMinimumCapacity, atLeast);
  while (capacity < agents) capacity *= 2;
  return capacity;
}

}  // namespace

NavMeshSystem::NavMeshSystem() = default;

NavMeshSystem::~NavMeshSystem() {
  for (NavMeshAgent* agent : agents_) {
    agent->crowdIndex_ = -1;
    agent->system_ = nullptr;
  }
  dtFreeCrowd(crowd_);
  dtFreeNavMeshQuery(query_);
}

// ---------------------------------------------------------------------------------------------
// Building.

void NavMeshSystem::SceneActivated(Scene&) { Rebuild(); }

bool NavMeshSystem::Rebuild() {
  const auto started = std::chrono::steady_clock::now();
  NavMeshSource source;
  CollectSource(source);

  // The crowd and the query point into the old mesh: they go first.
  for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
  placed_ = 0;
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  dtFreeNavMeshQuery(query_);
  query_ = nullptr;
  mesh_ = NavMesh::Build(source, settings);
  stale_ = false;
  if (!mesh_) {
    if (source.hasWalkable()) {
      platform::Log::Warningf(
          "nav: the walkable boxes leave no room for an agent of radius {} m "
          "and height {} m; there is no navigation mesh",
          settings.agentRadius, settings.agentHeight);
    }
    return false;
  }
  query_ = dtAllocNavMeshQuery();
  if (query_ == nullptr || dtStatusFailed(query_->init(&mesh_->detour(), kQueryNodes))) {
    platform::Log::Error("nav: could not set up path queries");
    mesh_.reset();
    return false;
  }
  RecreateCrowd(CapacityFor(static_cast<int>(agents_.size()), capacity_));
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  platform::Log::Infof("nav: navigation mesh of {} polygons from {} boxes in {:.1f} ms",
                       mesh_->polygonCount(), source.boxCount(), ms);
  return true;
}

void NavMeshSystem::CollectSource(NavMeshSource& source) const {
  for (const NavMeshModifier* modifier : modifiers_) {
    for (const BoxCollider* box : modifier->gameObject().GetComponentsInChildren<BoxCollider>()) {
      if (!box->enabled() || box->isTrigger) continue;
      // The nearest modifier above the box decides; a nearer one counts on its own turn.
      if (box->gameObject().GetComponentInParent<NavMeshModifier>() != modifier) continue;
      const Transform& t = box->transform();
      const Vector3 scale = t.lossyScale();
      const Quaternion rotation = t.rotation();
      source.AddBox(t.position() + rotation * (scale * box->center), rotation,
                    0.5f * scale * box->size, modifier->area, settings.agentMaxSlope,
                    settings.agentMaxClimb, settings.cellHeight);
    }
  }
}

void NavMeshSystem::RecreateCrowd(int capacity) {
  for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
  placed_ = 0;
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  if (!mesh_) return;
  capacity_ = capacity;
  crowdRadius_ = settings.agentRadius;
  for (const NavMeshAgent* agent : agents_) crowdRadius_ = std::max(crowdRadius_, agent->radius);
  crowd_ = dtAllocCrowd();
  if (crowd_ == nullptr || !crowd_->init(capacity_, crowdRadius_, &mesh_->detour())) {
    platform::Log::Error("nav: could not set up the crowd");
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    return;
  }
  // Medium-quality velocity sampling: agents pass each other smoothly at a few microseconds
  // each per frame.
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
  for (NavMeshAgent* agent : agents_) Place(*agent);
}

std::optional<Vector3> NavMeshSystem::SamplePosition(const Vector3& point,
                                                     float maxDistance) const {
  if (!mesh_ || !crowd_) return std::nullopt;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  Vector3 nearest{0.0f};
  if (!FindNearest(*query_, *crowd_->getFilter(0), point, extents, ref, nearest)) {
    return std::nullopt;
  }
  return mesh_->OnSurface(nearest);
}

// ---------------------------------------------------------------------------------------------
// Registration.

void NavMeshSystem::Add(NavMeshModifier& modifier) {
  modifiers_.push_back(&modifier);
  stale_ = true;
}

void NavMeshSystem::Remove(NavMeshModifier& modifier) {
  std::erase(modifiers_, &modifier);
  stale_ = true;
}

void NavMeshSystem::Add(NavMeshAgent& agent) {
  agents_.push_back(&agent);
  agent.system_ = this;
  agent.snapOnPlace_ = true;
  // While modifiers are coming and going (a scene activating) the mesh is about to be rebuilt;
  // the agent is placed then, or at the next step.
  if (crowd_ && !stale_) Place(agent);
}

void NavMeshSystem::Remove(NavMeshAgent& agent) {
  Unplace(agent);
  std::erase(agents_, &agent);
  agent.system_ = nullptr;
}

bool NavMeshSystem::Place(NavMeshAgent& agent) {
  if (!crowd_) return false;
  if (placed_ >= capacity_ || agent.radius > crowdRadius_) {
    RecreateCrowd(CapacityFor(static_cast<int>(agents_.size()), capacity_ * 2));
    return agent.crowdIndex_ >= 0;
  }
  const Vector3 at = agent.transform().position();
  dtPolyRef ref = 0;
  Vector3 nearest{0.0f};
  if (!FindNearest(*query_, *crowd_->getFilter(0), at, ref, nearest)) {
    if (!agent.reportedOffMesh_) {
      platform::Log::Warningf(
          "nav: {} is not on the navigation mesh; put it on a floor marked "
          "walkable (it waits there until moved onto one)",
          agent.DebugName());
      agent.reportedOffMesh_ = true;
    }
    agent.lastPosition_ = at;
    return false;
  }
  agent.reportedOffMesh_ = false;
  const dtCrowdAgentParams params = CrowdParameters(agent, crowdRadius_);
  const int index = crowd_->addAgent(&nearest.x, &params);
  if (index < 0) return false;
  agent.crowdIndex_ = index;
  ++placed_;
  agent.appliedSpeed_ = agent.speed;
  agent.appliedAcceleration_ = agent.acceleration;
  agent.appliedRadius_ = agent.radius;
  agent.appliedHeight_ = agent.height;
  agent.wasStopped_ = false;
  agent.remainingStep_ = -1;
  if (agent.snapOnPlace_) {
    PutObject(agent, nearest);
  } else {
    agent.lastPosition_ = at;
  }
  agent.snapOnPlace_ = true;

  using Motion = NavMeshAgent::Motion;
  if (agent.motion_ == Motion::Arrived &&
      DistanceAcross(nearest, agent.target_) > kArriveDistance) {
    agent.motion_ = Motion::Idle;  // it was carried off its destination
  }
  if (agent.wantsDestination_ || agent.motion_ == Motion::Walking ||
      agent.motion_ == Motion::Unreachable) {
    Plan(agent);
  } else if (agent.motion_ == Motion::Steered) {
    Steer(agent);
  }
  return true;
}

void NavMeshSystem::Unplace(NavMeshAgent& agent) {
  if (agent.crowdIndex_ < 0) return;
  if (crowd_) crowd_->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  --placed_;
}

// ---------------------------------------------------------------------------------------------
// Agent requests.

bool NavMeshSystem::Plan(NavMeshAgent& agent) {
  using Motion = NavMeshAgent::Motion;
  FollowTransform(agent);
  if (agent.crowdIndex_ < 0) {  // moved off the mesh just now
    agent.wantsDestination_ = true;
    return true;
  }
  agent.wantsDestination_ = false;
  agent.remainingStep_ = -1;
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(agent.crowdIndex_);
  const dtQueryFilter& filter = *crowd_->getFilter(0);

  dtPolyRef endRef = 0;
  Vector3 end{0.0f};
  if (!FindNearest(*query_, filter, agent.requested_, endRef, end)) {
    agent.planned_ = false;
    agent.motion_ = Motion::Unreachable;
    crowd_->resetMoveTarget(agent.crowdIndex_);
    return false;
  }
  agent.planned_ = true;
  agent.target_ = end;

  dtPolyRef path[kMaxPath];
  int count = 0;
  const dtStatus status =
      query_->findPath(crowdAgent.corridor.getFirstPoly(), endRef, crowdAgent.npos, &end.x, &filter,
                       path, &count, kMaxPath);
  if (dtStatusFailed(status) || count == 0) {
    agent.motion_ = Motion::Unreachable;
    crowd_->resetMoveTarget(agent.crowdIndex_);
    return true;
  }
  // A path that ends on another polygon stops where the walkable part the agent is on ends
  // nearest the destination: it walks there, but the destination stays out of reach.
  const bool complete = path[count - 1] == endRef;
  Vector3 goal = end;
  if (!complete) query_->closestPointOnPoly(path[count - 1], &end.x, &goal.x, nullptr);

  // What the crowd's own move request does once its path search is done.
  crowdAgent.corridor.setCorridor(&goal.x, path, count);
  crowdAgent.boundary.reset();
  crowdAgent.partial = !complete;
  crowdAgent.targetRef = path[count - 1];
  dtVcopy(crowdAgent.targetPos, &goal.x);
  crowdAgent.targetPathqRef = DT_PATHQ_INVALID;
  crowdAgent.targetReplan = false;
  crowdAgent.targetReplanTime = 0.0f;
  crowdAgent.targetState = DT_CROWDAGENT_TARGET_VALID;
  agent.motion_ = complete ? Motion::Walking : Motion::Unreachable;
  agent.stoppedRemaining_ = -1.0f;
  agent.remainingStep_ = -1;
  if (agent.isStopped) {
    agent.stoppedRemaining_ = RemainingDistance(agent);
    crowd_->requestMoveVelocity(agent.crowdIndex_, &Vec3::zero.x);
    agent.wasStopped_ = true;
  }
  if (complete && DistanceAcross(ToVector(crowdAgent.npos), end) <= kArriveDistance) {
    Arrive(agent);
  }
  return true;
}

void NavMeshSystem::Halt(NavMeshAgent& agent) {
  crowd_->resetMoveTarget(agent.crowdIndex_);
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(agent.crowdIndex_);
  dtVset(crowdAgent.vel, 0.0f, 0.0f, 0.0f);
  dtVset(crowdAgent.nvel, 0.0f, 0.0f, 0.0f);
  dtVset(crowdAgent.dvel, 0.0f, 0.0f, 0.0f);
  agent.remainingStep_ = -1;
}

void NavMeshSystem::Steer(NavMeshAgent& agent) {
  if (agent.isStopped) return;  // resumed by PrepareStep when isStopped is cleared
  crowd_->requestMoveVelocity(agent.crowdIndex_, &agent.steer_.x);
  dtVcopy(crowd_->getEditableAgent(agent.crowdIndex_)->vel, &agent.steer_.x);
}

float NavMeshSystem::RemainingDistance(const NavMeshAgent& agent) const {
  if (agent.isStopped && agent.wasStopped_ && agent.stoppedRemaining_ >= 0.0f) {
    return agent.stoppedRemaining_;
  }
  if (agent.remainingStep_ == step_) return agent.remaining_;
  const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex_);
  const dtPathCorridor& corridor = crowdAgent.corridor;
  float corners[kMaxStraight * 3];
  int count = 0;
  const dtStatus status = query_->findStraightPath(crowdAgent.npos, corridor.getTarget(),
                                                   corridor.getPath(), corridor.getPathCount(),
                                                   corners, nullptr, nullptr, &count, kMaxStraight);
  Vector3 previous = ToVector(crowdAgent.npos);
  float distance = 0.0f;
  if (dtStatusSucceed(status)) {
    for (int i = 0; i < count; ++i) {
      const Vector3 corner = ToVector(&corners[static_cast<std::size_t>(i) * 3]);
      distance += glm::distance(previous, corner);
      previous = corner;
    }
  }
  // A path with more corners than measured, or none measured: the rest as the crow flies.
  distance += glm::distance(previous, ToVector(corridor.getTarget()));
  agent.remaining_ = distance;
  agent.remainingStep_ = step_;
  return distance;
}

Vector3 NavMeshSystem::Velocity(const NavMeshAgent& agent) const {
  return ToVector(crowd_->getAgent(agent.crowdIndex_)->vel);
}

// ---------------------------------------------------------------------------------------------
// The step.

void NavMeshSystem::MoveAgents(double deltaTime) { Advance(static_cast<float>(deltaTime)); }

void NavMeshSystem::Advance(float deltaTime) {
  if (deltaTime <= 0.0f) return;
  ++step_;
  // Index loops: placing an agent may recreate the crowd, which touches every agent.
  for (std::size_t i = 0; i < agents_.size(); ++i) PrepareStep(*agents_[i]);
  if (!crowd_) return;
  crowd_->update(deltaTime, nullptr);
  for (std::size_t i = 0; i < agents_.size(); ++i) FinishStep(*agents_[i], deltaTime);
}

void NavMeshSystem::PrepareStep(NavMeshAgent& agent) {
  if (agent.crowdIndex_ < 0) {
    if (!Place(agent)) return;
  } else if (FollowTransform(agent)) {
    if (agent.crowdIndex_ < 0) return;
    if (agent.motion_ == NavMeshAgent::Motion::Walking ||
        agent.motion_ == NavMeshAgent::Motion::Unreachable) {
      Plan(agent);  // on from where it was put
    }
  }
  ApplyParameters(agent);

  using Motion = NavMeshAgent::Motion;
  if (agent.isStopped) {
    if (!agent.wasStopped_ && agent.motion_ == Motion::Walking) {
      agent.stoppedRemaining_ = RemainingDistance(agent);  // before the crowd drops the path
    }
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex_);
    if (crowdAgent.targetState != DT_CROWDAGENT_TARGET_VELOCITY ||
        dtVlenSqr(crowdAgent.targetPos) > 0.0f) {
      crowd_->requestMoveVelocity(agent.crowdIndex_, &Vec3::zero.x);
    }
  } else if (agent.wasStopped_) {
    if (agent.motion_ == Motion::Walking || agent.motion_ == Motion::Unreachable) {
      Plan(agent);  // on from where it stood
    } else if (agent.motion_ == Motion::Steered) {
      Steer(agent);
    }
  }
  agent.wasStopped_ = agent.isStopped;
  if (agent.crowdIndex_ >= 0) {
    agent.stepStart_ = ToVector(crowd_->getAgent(agent.crowdIndex_)->npos);
  }
}

void NavMeshSystem::FinishStep(NavMeshAgent& agent, float deltaTime) {
  if (agent.crowdIndex_ < 0) return;
  const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex_);
  const Vector3 now = ToVector(crowdAgent.npos);
  if (agent.motion_ == NavMeshAgent::Motion::Walking && !agent.isStopped &&
      DistanceAcross(now, agent.target_) <= kArriveDistance &&
      std::abs(now.y - agent.target_.y) <= agent.height) {
    Arrive(agent);
    return;
  }
  if (now != agent.stepStart_) PutObject(agent, now);

  const Vector3 v = ToVector(crowdAgent.vel);
  if (agent.updateRotation && v.x * v.x + v.z * v.z > 0.01f) {
    // Yaw only: agents stay upright. Positive yaw turns clockwise seen from above, +z forward.
    Transform& t = agent.transform();
    const float goal = glm::degrees(std::atan2(v.x, v.z));
    const Vector3 facing = t.forward();
    const float current = glm::degrees(std::atan2(facing.x, facing.z));
    float turn = std::remainder(goal - current, 360.0f);
    const float most = agent.angularSpeed * deltaTime;
    turn = std::clamp(turn, -most, most);
    t.SetRotation(glm::angleAxis(glm::radians(current + turn), Vec3::up));
  }
}

bool NavMeshSystem::FollowTransform(NavMeshAgent& agent) {
  const Vector3 at = agent.transform().position();
  if (glm::distance(at, agent.lastPosition_) <= kMovedByOthers) return false;
  agent.remainingStep_ = -1;
  agent.lastPosition_ = at;
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(agent.crowdIndex_);
  const dtQueryFilter& filter = *crowd_->getFilter(0);

  // A shove (a rigid body settling on the floor, a bump): slide the agent over the mesh to the
  // new spot and keep its path and speed, as long as the mesh gets it all the way there.
  if (DistanceAcross(at, ToVector(crowdAgent.npos)) <= kShove &&
      crowdAgent.corridor.movePosition(&at.x, query_, &filter) &&
      DistanceAcross(ToVector(crowdAgent.corridor.getPos()), at) <= kShoveSlack) {
    dtVcopy(crowdAgent.npos, crowdAgent.corridor.getPos());
    return false;
  }

  // A jump (a level start, a hand putting an animal down elsewhere): the agent starts afresh
  // where the object is now, and its transform is left alone until it walks.
  using Motion = NavMeshAgent::Motion;
  dtPolyRef ref = 0;
  Vector3 nearest{0.0f};
  if (!FindNearest(*query_, filter, at, ref, nearest)) {
    Unplace(agent);
    agent.snapOnPlace_ = false;
    if (agent.motion_ == Motion::Walking || agent.motion_ == Motion::Unreachable) {
      agent.wantsDestination_ = true;
    }
    return true;
  }
  crowdAgent.corridor.reset(ref, &nearest.x);
  crowdAgent.boundary.reset();
  dtVcopy(crowdAgent.npos, &nearest.x);
  dtVset(crowdAgent.vel, 0.0f, 0.0f, 0.0f);
  dtVset(crowdAgent.nvel, 0.0f, 0.0f, 0.0f);
  dtVset(crowdAgent.dvel, 0.0f, 0.0f, 0.0f);
  if (agent.motion_ == Motion::Arrived) agent.motion_ = Motion::Idle;
  return true;
}

void NavMeshSystem::Arrive(NavMeshAgent& agent) {
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(agent.crowdIndex_);
  const dtPolyRef last = crowdAgent.corridor.getLastPoly();
  crowd_->resetMoveTarget(agent.crowdIndex_);
  crowdAgent.corridor.reset(last, &agent.target_.x);
  dtVcopy(crowdAgent.npos, &agent.target_.x);
  dtVset(crowdAgent.vel, 0.0f, 0.0f, 0.0f);
  dtVset(crowdAgent.nvel, 0.0f, 0.0f, 0.0f);
  dtVset(crowdAgent.dvel, 0.0f, 0.0f, 0.0f);
  agent.motion_ = NavMeshAgent::Motion::Arrived;
  agent.remainingStep_ = -1;
  PutObject(agent, agent.target_);
}

void NavMeshSystem::ApplyParameters(NavMeshAgent& agent) {
  if (agent.speed == agent.appliedSpeed_ && agent.acceleration == agent.appliedAcceleration_ &&
      agent.radius == agent.appliedRadius_ && agent.height == agent.appliedHeight_) {
    return;
  }
  const dtCrowdAgentParams params = CrowdParameters(agent, crowdRadius_);
  crowd_->updateAgentParameters(agent.crowdIndex_, &params);
  agent.appliedSpeed_ = agent.speed;
  agent.appliedAcceleration_ = agent.acceleration;
  agent.appliedRadius_ = agent.radius;
  agent.appliedHeight_ = agent.height;
}

void NavMeshSystem::PutObject(NavMeshAgent& agent, const Vector3& meshPoint) {
  const Vector3 position = mesh_->OnSurface(meshPoint);
  agent.transform().SetPosition(position);
  agent.lastPosition_ = position;
}

}  // namespace engine
