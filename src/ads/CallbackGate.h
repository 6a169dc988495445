// CallbackGate: lets an ad network's callbacks reach a component only while it exists.
//
// Owns: an open flag and the lock a callback holds while it runs.
// Depends on: the standard library.
// Never: lets a callback start after Close, nor lets Close return while one is running, so a
// component that closes its gate in OnDestroy is never called on the network's thread after
// it is gone. The lock is recursive: a callback may, through the network, run another.
// Design decision: the gate sits on the game's side, around each handler the units hand to a
// network, so every network (the simulated ones, a test's double) is safe to use without
// knowing about component lifetimes. The cost is one uncontended lock per event.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace shelter {

class CallbackGate {
 public:
  template <typename F>
  void Run(F&& call) {
    std::lock_guard lock(mutex_);
    if (open_) call();
  }
  void Close() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }

  // `call` wrapped so it runs through `gate`; the wrapper keeps the gate alive.
  template <typename... Args, typename F>
  static auto Wrap(const std::shared_ptr<CallbackGate>& gate, F call) {
    return [gate, call = std::move(call)](Args... args) { gate->Run([&] { call(args...); }); };
  }

 private:
  std::recursive_mutex mutex_;
  bool open_ = true;
};

}  // namespace shelter
