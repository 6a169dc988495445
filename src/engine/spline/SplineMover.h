// SplineMover: drives its object along a smooth path through points, facing where it goes.
//
// Owns: the path built from `points`, the distance travelled and the pause state.
// Depends on: core (Component, Transform, Time), CatmullRomPath.
// Never: touches physics; the object is placed directly each frame (ambient traffic is
// scenery that other things react to through trigger zones, not a simulated body).
// Design decision: Pause(seconds) takes a duration of game time after which the mover drives
// on by itself, and a duration of 0 (or less) means "until Resume()". That is how the ambient
// cars use it: they pause with 0 while the player stands in front of them and resume when the
// player steps away. The cost is that a timed pause and a held one share one call, so a caller
// that computes a duration must not let it fall to 0 by accident.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/spline/CatmullRomPath.h"

namespace engine {

class SplineMover : public Component {
 public:
  // Scene values.
  std::vector<Vector3> points;  // world positions the path passes through, in order
  float speed = 5.0f;           // metres per second of game time
  bool loop = true;             // round and round a closed path; false: once, then stop at the end

  // Stops where it is: for `seconds` of game time, or until Resume() when seconds <= 0.
  // Pausing again replaces the earlier pause.
  void Pause(float seconds);
  // Drives on from where it stopped; nothing happens when it is not paused.
  void Resume();

  bool isPaused() const { return paused_; }
  bool isFinished() const;                      // a once-through path reached its last point
  float distance() const { return distance_; }  // travelled along the path, within one lap
  float length() const { return path_.length(); }

  void Start() override;   // puts the object on the path (at its first point to begin with)
  void Update() override;  // drives on by speed x frame time, unless paused

 private:
  void RebuildIfChanged();
  void Place();

  CatmullRomPath path_;
  float distance_ = 0.0f;
  bool paused_ = false;
  double pauseLeft_ = 0.0;  // game seconds left of a timed pause; 0 while held until Resume
  bool built_ = false;
  bool builtLoop_ = true;
};

}  // namespace engine
