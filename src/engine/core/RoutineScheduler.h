// RoutineScheduler: the world's list of running routines, resumed once per frame.
//
// Owns: the started (root) routines' frames; awaited children are owned by their parents but
// listed here too, so a child's wait is checked like any other.
// Depends on: Time (waits are measured against Time::time and Time::unscaledTime).
// Never: resumes a routine in the frame it suspended in; never erases while resuming (stopped
// routines leave an empty slot that is compacted after the pass).
// Design decision: only the innermost routine of a chain waits on time; a parent waiting for
// a child resumes directly when the child ends. Cost: none beyond one list.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
 public:
  // More synchronous routine steps than this in one frame is a runaway chain.
  static constexpr int kRunawayLimit = 10000;

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t count() const;

  void BeginFrame() { synchronousSteps_ = 0; }
  void ResumeDue();

  // Called by the coroutine machinery.
  void Register(RoutinePromise& promise);
  void Unregister(RoutinePromise& promise);
  bool CountSynchronousStep() { return ++synchronousSteps_ > kRunawayLimit; }
  void FinishRoot(RoutinePromise& root);

 private:
  bool IsDue(RoutinePromise& p);
  void StopChainOf(RoutinePromise& p, const char* why);
  void Compact();

  std::vector<RoutinePromise*> running_;
  std::uint64_t nextId_ = 1;
  int synchronousSteps_ = 0;
  bool holes_ = false;
};

}  // namespace engine
