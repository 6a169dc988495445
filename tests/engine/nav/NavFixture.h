// NavFixture: a headless world with helpers that lay out marked boxes (floors on the shelter's
// floor height, walls, furniture) and agents, and a caller that checks arrival the way game
// scripts do: in Update, against the remaining distance.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "support/core/WorldFixture.h"

namespace enginetest {

// The height of the shelter's floor, where the animals stand.
inline constexpr float kFloorY = -8.11f;

// Reads the agent's remaining distance in Update each frame, as the animal scripts do: the
// first frame it is finite and at most 0.6 (a bowl reached) and the first frame it is 0.
class ArrivalWatcher : public engine::Component {
 public:
  explicit ArrivalWatcher(engine::NavMeshAgent& agent) : agent_(&agent) {}

  void Update() override {
    const float remaining = agent_->remainingDistance();
    if (!std::isinf(remaining)) {
      ++finiteFrames;
      if (static_cast<double>(remaining) <= 0.6 && withinBowlFrame < 0) {
        withinBowlFrame = engine::Time::frameCount;
        remainingAtBowl = remaining;
      }
      if (remaining == 0.0f && arrivedFrame < 0) arrivedFrame = engine::Time::frameCount;
      if (remaining > previous_ + 1e-3f) ++increases;
      previous_ = remaining;
    }
  }

  long long withinBowlFrame = -1;
  long long arrivedFrame = -1;
  float remainingAtBowl = -1.0f;
  int finiteFrames = 0;
  int increases = 0;  // frames on which the remaining distance grew

 private:
  engine::NavMeshAgent* agent_;
  float previous_ = std::numeric_limits<float>::infinity();
};

class NavFixture : public WorldFixture {
 protected:
  engine::NavMeshSystem& nav() { return world->GetOrAddSystem<engine::NavMeshSystem>(); }

  // A marked box centred at `center` (rotated by Euler angles in degrees).
  engine::GameObject& Box(const std::string& name, const engine::Vector3& center,
                          const engine::Vector3& size, engine::NavMeshArea area,
                          const engine::Vector3& euler = {0, 0, 0}) {
    engine::GameObject& object = world->CreateGameObject(name);
    object.transform().localPosition = center;
    object.transform().SetLocalEulerAngles(euler);
    object.AddComponent<engine::BoxCollider>().size = size;
    object.AddComponent<engine::NavMeshModifier>(area);
    return object;
  }

  // A floor slab whose top is at y = kFloorY, `width` by `depth`, centred at (x, z).
  engine::GameObject& Floor(float width, float depth, float x = 0.0f, float z = 0.0f) {
    return Box("Floor", {x, kFloorY - 0.1f, z}, {width, 0.2f, depth},
               engine::NavMeshArea::Walkable);
  }

  // A wall standing on the floor, 2 m high.
  engine::GameObject& Wall(const std::string& name, float x, float z, float sizeX, float sizeZ) {
    return Box(name, {x, kFloorY + 1.0f, z}, {sizeX, 2.0f, sizeZ}, engine::NavMeshArea::Obstacle);
  }

  engine::NavMeshAgent& Agent(const std::string& name, const engine::Vector3& at) {
    engine::GameObject& object = world->CreateGameObject(name);
    object.transform().localPosition = at;
    return object.AddComponent<engine::NavMeshAgent>();
  }

  // Steps until `done` holds or `seconds` pass; true when it held.
  template <typename Done>
  bool StepUntil(Done done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

}  // namespace enginetest
