// DroneParcel: the parcel the delivery drone carries - it hangs under the drone on the way in,
// is let go over the drop point and falls to where the level's delivered box stands, and is
// gone as it lands (the box is what the player picks up).
//
// Who calls it: GameplayScene, building the drone's cut scene; the engine (LateUpdate, after
// the cut scene's director moved the drone).
// Depends on: the cut scene's PlayableDirector (its play head is this parcel's clock, so a
// paused game holds the parcel mid-fall), the drone's transform, the delivered boxes.
// Never: touches the delivered box or the cut scene's course.
// Design decision: the landing spot is read at the moment of the drop from whichever delivered
// box is shown then, so one cut scene serves every level's delivery; with none shown it lands
// on the ground under the drone.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/timeline/PlayableDirector.h"

namespace shelter {

class DroneParcel : public Component {
 public:
  Ref<PlayableDirector> director;
  Ref<Transform> drone;
  Ref<GameObject> shown;               // the parcel as drawn, hidden once it lands
  std::vector<Ref<GameObject>> boxes;  // the delivered boxes: it lands where the shown one is
  Vector3 hang{0.0f, -0.25f, 0.0f};    // from the drone, while carried
  double release = 3.3;                // the play head's seconds at the drop
  double fall = 0.5;                   // seconds from the drop to the ground
  float groundY = 0.0f;                // where it lands when no box is shown

  void OnEnable() override;
  void LateUpdate() override;

 private:
  Vector3 Landing() const;

  bool falling_ = false;
  Vector3 from_{0.0f};
  Vector3 to_{0.0f};
};

}  // namespace shelter
