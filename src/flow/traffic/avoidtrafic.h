// avoidtrafic: an ambient car's front trigger - the car stops and sounds its horn while the
// player stands in front of it, and drives on when the player steps away.
//
// Who calls it: the engine (Start; trigger enter and exit reported by the physics).
// Depends on: the scene object named "horn" with its playhorn, the car's SplineMover (pause
// with 0 holds it until Resume), the player object tagged "Player".
// Never: reacts to anything but the player.
// Design decision: `walk` is the car's moving state as the tyres (rotatetyre) read it; it is
// set before the mover is paused or resumed, so a missing mover still leaves the tyres right.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class avoidtrafic : public Component {
 public:
  Ref<GameObject> horn;  // run-time: found by name when the player steps in
  Ref<GameObject> car;   // the ambient car carrying the SplineMover
  bool walk = false;     // run-time: the car is driving

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void stop1();
  void play1();
};

}  // namespace shelter
