// OnceFlag: lets the first of a set of network callbacks through and no later one.
//
// Used by the ad units around the handlers they give a network: one load gets one answer
// (loaded or failed), one shown ad one closing and one reward, one initialisation one result,
// whatever the network delivers. Copies share the flag, so every handler of the set holds one.
// Design decision: the units' fallback chains start a new load from each failure and each
// closing; a network that answered twice would otherwise double the chains at every step (two
// loads, then four, ...) until the game spends all its time on ad requests. The cost is one
// atomic exchange per event.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace shelter {

class OnceFlag {
 public:
  // True for the first call on any copy, false for every call after it.
  bool First() const { return !taken_->exchange(true); }

  // `call`, let through only for the first call made on any copy of this flag: the
  // once-per-answer guard the units put around each handler of a set.
  template <typename F>
  auto Guard(F call) const {
    return [flag = *this, call = std::move(call)](auto&&... args) {
      if (flag.First()) call(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<std::atomic<bool>> taken_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace shelter
