// VehicleCargo: something put down at a place inside a vehicle (the dog in the ambulance) rides
// along with it - it keeps the place's pose each frame, so it is seen inside and comes with the
// vehicle wherever it is driven.
//
// Who calls it: RovaInteractionManagerScript (Hold, when a held object is put down at a place
// on a body with a Rigidbody); the engine (LateUpdate, after the frame's physics moved the
// vehicle).
// Depends on: the place's transform, the object's Rigidbody, colliders and navigation agents
// (an agent would keep the animal on the ground beside the vehicle).
// Never: fights another mover: once anything else moves the object (picked up again, handed
// over to the exam table) it stops riding and gives the object its own colliders back.
// Design decision: followed, not parented, so code that moves the object by its world
// position (the hand-over at the drop-off) needs no knowledge of the ride; the cost is one pose
// copy a frame while riding.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/nav/NavMeshAgent.h"

namespace shelter {

class VehicleCargo : public Component {
 public:
  void Hold(Transform& place);
  bool isRiding() const { return riding_; }

  void LateUpdate() override;

 private:
  void Follow();
  void LetGo();

  struct Shape {
    Ref<Collider> collider;
    bool wasTrigger = false;
  };

  Ref<Transform> place_;
  std::vector<Shape> shapes_;              // as they were before the ride
  std::vector<Ref<NavMeshAgent>> agents_;  // switched off for the ride
  bool wasKinematic_ = false;
  Vector3 lastPosition_{0.0f};
  bool riding_ = false;
};

}  // namespace shelter
