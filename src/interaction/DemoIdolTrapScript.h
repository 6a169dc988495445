// DemoIdolTrapScript: the kit's sample trap - idle until the idol is first lifted, then it
// springs: its trap object slides to its target, and the trap stays sprung.
//
// Who calls it: DemoIdolScript (SetTrapState(1) on the first pick-up); the engine (Update).
// Depends on: engine Transform and AudioSource.
// Never: springs twice: only an idle trap (state 0) can be moved to state 1.
// Design decision: the state is a plain number (0 idle, 1 springing, 2 sprung) as the sample
// idol reads it, and the slide runs on game time, so a paused game holds the trap mid-way.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace shelter {

class DemoIdolTrapScript : public Component {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kSpringing = 1;
  static constexpr int kSprung = 2;

  Ref<Transform> trapObject;  // what moves when the trap springs
  Ref<Transform> trapTarget;  // where it ends
  float trapSpeed = 4.0f;     // metres per second
  std::shared_ptr<AudioClip> trapSound;
  Ref<AudioSource> trapAudio;

  int trapState() const { return state_; }
  void SetTrapState(int state);

  void Update() override;

 private:
  int state_ = kIdle;
};

}  // namespace shelter
