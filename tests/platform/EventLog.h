// EventLog: what a network's callbacks reported, in order, from whichever thread they ran on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

class EventLog {
 public:
  void Add(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    threads_.push_back(std::this_thread::get_id());
    // Under the lock: a waiter that wakes may destroy the log as soon as it has the lock.
    changed_.notify_all();
  }
  // True once at least `count` events have arrived (or false after `timeout`).
  bool WaitFor(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return events_.size() >= count; });
  }
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  // True when no event ran on the calling thread.
  bool NoneOnThisThread() const {
    std::lock_guard lock(mutex_);
    for (const auto& id : threads_) {
      if (id == std::this_thread::get_id()) return false;
    }
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
};

}  // namespace platform::testing
