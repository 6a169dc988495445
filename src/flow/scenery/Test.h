// Test: a walker that goes to one destination and stops there - sets its animator's "CanMove",
// walks its agent to the destination object and, once the agent reports a remaining distance
// of exactly 0, logs "reached" and stands still.
//
// Who calls it: the engine only (Start, each frame).
// Depends on: engine NavMeshAgent (remainingDistance is infinity while no path is known and
// exactly 0 on arrival), Animator.
// Never: stops on "close enough": an unreachable destination (infinite distance) or one never
// reached exactly keeps it checking for ever.
#pragma once

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace shelter {

class Test : public Component {
 public:
  Ref<NavMeshAgent> agent;
  Ref<GameObject> destination;  // its position is the target
  Ref<Animator> animator;
  bool canCheckPathStatus = false;  // run-time

  void Start() override;
  void Update() override;
};

}  // namespace shelter
