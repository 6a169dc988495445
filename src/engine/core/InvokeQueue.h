// InvokeQueue: the world's deferred calls (Component::Invoke), fired on game time.
//
// Owns: each pending call's name, owner, due time and function.
// Depends on: Time.
// Never: fires a call whose owner has been destroyed; a call made due by another call in the
// same frame fires in that frame, but a chain of more than kRunawayLimit calls in one frame
// is stopped with a loud error and its pending calls are cancelled.
// Design decision: a flat vector searched for the earliest due call; the game keeps a handful
// pending at a time, so this beats a heap in both speed and clarity.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class InvokeQueue {
 public:
  static constexpr int kRunawayLimit = 10000;

  void Add(Component& owner, std::string_view name, double due, std::function<void()> call);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, std::string_view name) const;
  std::size_t count() const { return calls_.size(); }

  // Fires every call due at `now`, earliest first (ties in the order they were made).
  void FireDue(double now);

 private:
  struct Call {
    Component* owner;
    std::string name;
    double due;
    std::uint64_t sequence;
    std::function<void()> call;
  };

  void Remove(std::size_t index);

  std::vector<Call> calls_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
