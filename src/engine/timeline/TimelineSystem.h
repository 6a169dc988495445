// TimelineSystem: advances every enabled PlayableDirector once a frame on game time.
//
// Owns: the list of enabled directors (raw pointers; a director adds itself in OnEnable and
// removes itself in OnDisable and OnDestroy, so no pointer outlives its director).
// Depends on: World (AdvanceTweens point: after routines resume, before LateUpdate).
// Never: advances a director added during this step before the next frame.
// Design decision: a removal during the walk (a mark hiding another director) empties the
// slot and the list is compacted after the walk; the cost is a null check per director.
#pragma once

#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class PlayableDirector;

class TimelineSystem : public WorldSystem {
 public:
  void Add(PlayableDirector& director);
  void Remove(PlayableDirector& director);

  void AdvanceTimelines(double deltaTime) override;

 private:
  std::vector<PlayableDirector*> directors_;
  bool walking_ = false;
};

}  // namespace engine
