/*
 * Implements the coroutine side of routines: a co_await records in the promise what is waited for,
 * and the scheduler reads that record to decide when to resume. An awaited child starts inside its
 * parent's co_await; if it suspends, the parent becomes its continuation and resumes when it ends.
 * An uncaught exception climbs the same chain to the root.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/ScriptError.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Runs as the frame is destroyed and clears the list entry, so the scheduler keeps no pointer to a
// dead promise.
RoutinePromise::~RoutinePromise() {
  if (scheduler != nullptr) scheduler->Unregister(*this);
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(Handle self) noexcept {
  RoutinePromise& p = self.promise();
  p.finished = true;
  // Empty when a child ended inside await_ready; the no-op coroutine then hands control back to
  // the resume() call there.
  if (p.continuation) return p.continuation;                           // the parent resumes at once
  if (p.isRoot && p.scheduler != nullptr) p.scheduler->FinishRoot(p);  // may destroy the frame
  return std::noop_coroutine();
}

namespace {

RoutinePromise::WaitAwaiter Suspend(RoutinePromise& p, RoutineWait wait, double until) {
  p.wait = wait;
  p.until = until;
  p.suspendedFrame = Time::frameCount;
  return {};
}

}  // namespace

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitSeconds w) {
  return Suspend(*this, RoutineWait::Seconds, Time::time + w.seconds);
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitRealtime w) {
  return Suspend(*this, RoutineWait::Realtime, Time::unscaledTime + w.seconds);
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(NextFrame) {
  return Suspend(*this, RoutineWait::Frame, 0.0);
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(const WaitUntil& w) {
  predicate = w.predicate;
  return Suspend(*this, RoutineWait::Until, 0.0);
}

bool RoutinePromise::ChildAwaiter::await_ready() {
  if (!child.handle_) return true;
  RoutinePromise& c = child.handle_.promise();
  c.owner = promise.owner;
  c.parent = &promise;
  // Must precede resume(): the child's first step may await a child of its own, which takes its
  // scheduler from this promise.
  if (promise.scheduler != nullptr) promise.scheduler->Register(c);
  child.handle_.resume();
  if (!c.finished) return false;
  runaway = promise.scheduler != nullptr && promise.scheduler->CountSynchronousStep();
  return true;
}

void RoutinePromise::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise.wait = RoutineWait::Child;
  promise.suspendedFrame = Time::frameCount;
  child.handle_.promise().continuation = parent;
}

void RoutinePromise::ChildAwaiter::await_resume() {
  promise.wait = RoutineWait::None;
  // Rethrowing makes the child's failure appear in the parent's body at its co_await, ahead of a
  // runaway report.
  if (child.handle_ && child.handle_.promise().error) {
    std::rethrow_exception(child.handle_.promise().error);
  }
  if (runaway) {
    throw RunawayError("a chain of routine steps ran away (more than " +
                       std::to_string(RoutineScheduler::kRunawayLimit) +
                       " in one frame); the routine is stopped");
  }
}

}  // namespace engine
