/*
 * Holds deferred calls in an unsorted vector and fires the due ones one at a time. FireDue
 * searches the whole vector again before each call, because a call may add or cancel others. Each
 * call runs through its owner's Guarded, so a standard exception in one is logged and the rest
 * still fire.
 */
#include "engine/core/InvokeQueue.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ScriptError.h"
#include "engine/core/Time.h"

namespace engine {

void InvokeQueue::Add(Component& owner, std::string_view name, double due,
                      std::function<void()> call) {
  calls_.push_back({&owner, std::string(name), due, nextSequence_++, std::move(call)});
}

void InvokeQueue::Remove(std::size_t index) {
  calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(index));
}

void InvokeQueue::Cancel(const Component& owner, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner && c.name == name; });
}

void InvokeQueue::CancelAll(const Component& owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner; });
}

bool InvokeQueue::IsPending(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner == &owner && c.name == name; });
}

void InvokeQueue::FireDue(double time) {
  const double now = time + Time::kDueSlack;
  for (int fired = 0;; ++fired) {
    std::size_t next = calls_.size();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const Call& c = calls_[i];
      if (c.due > now) continue;
      // With calls due at 3, 2 and 2, the one of the two at 2 that was added first is picked.
      if (next == calls_.size() || c.due < calls_[next].due ||
          (c.due == calls_[next].due && c.sequence < calls_[next].sequence)) {
        next = i;
      }
    }
    if (next == calls_.size()) return;
    // fired counts finished calls, so 10000 may run and one more due call trips the limit.
    if (fired >= kRunawayLimit) {
      const RunawayError error("a chain of deferred calls ran away (more than " +
                               std::to_string(kRunawayLimit) +
                               " in one frame); the due calls are cancelled");
      for (const Call& c : calls_) {
        if (c.due <= now) c.owner->ReportError(c.name.c_str(), error);
      }
      std::erase_if(calls_, [&](const Call& c) { return c.due <= now; });
      return;
    }
    // Taken out before it runs, since the call may add to or erase from calls_ and so invalidate a
    // reference or index into it.
    Call call = std::move(calls_[next]);
    Remove(next);
    call.owner->Guarded(call.name.c_str(), call.call);
  }
}

}  // namespace engine
