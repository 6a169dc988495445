// Routine: a C++20 coroutine a component runs across frames.
//
// Owns: its coroutine frame (a started routine is owned by the world's scheduler, an awaited
// child by the routine awaiting it).
// Awaitables: WaitSeconds{t} (game time), WaitRealtime{t}, NextFrame{}, WaitUntil{predicate}
// and `co_await` of another Routine (it starts at once; the caller resumes when it ends).
// Never: resumes in the frame it suspended in, so a loop of waits advances one frame at least.
// Design decision: only these awaitables are accepted (await_transform), so the scheduler
// knows every wait. An exception in a routine (a missing reference, say) ends it, and the
// routines awaiting it, with one error line naming the owning component.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

struct WaitSeconds {
  double seconds;
};
struct WaitRealtime {
  double seconds;
};
struct NextFrame {};
// GCC 12 destroys temporaries of a co_await expression twice. A predicate that captures by
// value something with a destructor (a shared_ptr, a string) must therefore be named first:
//   WaitUntil loaded{[request] { return request->done(); }};
//   co_await loaded;
// Captures by reference, `this` and plain numbers are safe inline.
struct WaitUntil {
  std::function<bool()> predicate;
};

enum class RoutineWait : std::uint8_t { None, Seconds, Realtime, Frame, Until, Child };

class Routine;

struct RoutinePromise {
  using Handle = std::coroutine_handle<RoutinePromise>;

  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  RoutinePromise* parent = nullptr;  // the routine awaiting this one
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  std::function<bool()> predicate;
  double until = 0.0;
  long long suspendedFrame = 0;
  std::uint64_t id = 0;
  std::uint32_t schedulerIndex = 0;
  RoutineWait wait = RoutineWait::None;
  bool finished = false;
  bool isRoot = false;
  bool executing = false;      // root only: its chain is being resumed right now
  bool stopRequested = false;  // root only: stopped while executing; ends at the suspension

  ~RoutinePromise();

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  struct WaitAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle) noexcept {}
    void await_resume() noexcept {}
  };
  WaitAwaiter await_transform(WaitSeconds w);
  WaitAwaiter await_transform(WaitRealtime w);
  WaitAwaiter await_transform(NextFrame);
  WaitAwaiter await_transform(const WaitUntil& w);

  struct ChildAwaiter;
  ChildAwaiter await_transform(Routine child);
};

class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = RoutinePromise::Handle;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.promise().finished; }

 private:
  friend struct RoutinePromise;
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

struct RoutinePromise::ChildAwaiter {
  RoutinePromise& promise;
  Routine child;
  bool runaway = false;
  bool await_ready();
  void await_suspend(Handle parent) noexcept;
  void await_resume();
};

inline Routine RoutinePromise::get_return_object() { return Routine(Handle::from_promise(*this)); }

inline RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine child) {
  return {*this, std::move(child)};
}

}  // namespace engine
