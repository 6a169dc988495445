// Tween: the handle game code keeps for one running tween, and the chain that sets it up.
//
// Owns: nothing; a system pointer and the tween's serial number, cheap to copy.
// Depends on: TweenSystem, which owns the tween itself.
// Never: points at a finished tween; once a tween completed or was killed its handles read as
// inactive and their calls do nothing.
// Design decision: set-up is chained on the handle returned by a start
// (`Tweens().Float(...).SetId("ScrollPro").OnComplete(...)`), so a start reads as one sentence;
// the cost is a lookup by serial per chained call (the newest tween is found first).
// A handle stays usable while its world lives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class TweenSystem;

class Tween {
 public:
  Tween() = default;

  Tween& SetId(std::string id);
  Tween& SetEase(Ease ease);
  // Cycles to run, each restarting from the start value; -1 runs without end.
  Tween& SetLoops(int loops);
  // Runs once when the tween reaches its end (never when it is killed), as a callback of the
  // tween's owner component.
  Tween& OnComplete(std::function<void()> step);

  // To the end value at once, with or without the completion step.
  void Complete(bool runCompletion = false);
  void Kill();  // stops where it is, without the completion step
  bool IsActive() const;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, std::uint64_t serial) : system_(system), serial_(serial) {}

  TweenSystem* system_ = nullptr;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
