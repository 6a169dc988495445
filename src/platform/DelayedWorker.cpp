/*
 * Post files a call in the sorted queue_ and signals wake_; Run sleeps until the front entry is
 * due, removes it and calls it with mutex_ released. The queue and both flags are touched only
 * under mutex_, and idle_ tells WaitIdle when to look again.
 */
#include "platform/DelayedWorker.h"

#include <exception>

#include "platform/Log.h"

namespace platform {

DelayedWorker::DelayedWorker() {
  thread_ = std::thread([this] { Run(); });
  threadId_ = thread_.get_id();
}

DelayedWorker::~DelayedWorker() { Stop(); }

void DelayedWorker::Post(Clock::duration delay, std::function<void()> call) {
  const Clock::time_point due = Clock::now() + delay;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // The sequence number keeps keys distinct when two calls fall due at the same instant.
    queue_.emplace(std::make_pair(due, nextSequence_++), std::move(call));
  }
  wake_.notify_one();
}

void DelayedWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ && !thread_.joinable()) return;
    stopping_ = true;
  }
  wake_.notify_one();
  // Joined without the lock, because Run must take mutex_ again to finish.
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  queue_.clear();
  idle_.notify_all();
}

bool DelayedWorker::WaitIdle(Clock::duration timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout,
                        [this] { return stopping_ || (queue_.empty() && !running_); });
}

void DelayedWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (queue_.empty()) {
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      continue;
    }
    const auto first = queue_.begin();
    if (first->first.first > Clock::now()) {
      // An earlier call may arrive meanwhile, so the loop looks at the front again after waking.
      wake_.wait_until(lock, first->first.first);
      continue;
    }
    std::function<void()> call = std::move(first->second);
    queue_.erase(first);
    running_ = true;
    // Unlocked so that the call itself may Post without deadlocking.
    lock.unlock();
    try {
      call();
    } catch (const std::exception& e) {
      // A handler is game code; it must not take the thread (and the process) down with it.
      Log::Errorf("ad network: an event handler failed: {}", e.what());
    }
    call = nullptr;  // whatever it captured goes before the lock is taken again
    lock.lock();
    running_ = false;
  }
}

}  // namespace platform
