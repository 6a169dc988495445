// DelayedWorker: one thread that runs posted calls when they fall due (the simulated
// networks deliver their events through it).
//
// Owns: the thread and the queue of calls, ordered by due time, then by posting order.
// Depends on: Log (a call that throws is logged, and the thread goes on).
// Never: runs two calls at once, or a call before its time. Calls still pending when the
// worker stops are dropped unrun.
// Design decision: one thread for every event of a network, so a network's events reach the
// game one after another in the order they fall due, as a real SDK's callback thread does;
// the cost is that one slow handler holds up the events behind it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

class DelayedWorker {
 public:
  using Clock = std::chrono::steady_clock;

  DelayedWorker();
  ~DelayedWorker();  // Stop()
  DelayedWorker(const DelayedWorker&) = delete;
  DelayedWorker& operator=(const DelayedWorker&) = delete;

  void Post(Clock::duration delay, std::function<void()> call);
  // Waits for the call that is running, drops the rest and joins the thread. Later posts are
  // ignored. Must not be called from the worker's own thread.
  void Stop();

  bool OnWorkerThread() const { return std::this_thread::get_id() == threadId_; }
  // True once nothing is pending or running; false when `timeout` passes first (tests).
  bool WaitIdle(Clock::duration timeout);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> queue_;
  std::uint64_t nextSequence_ = 0;
  bool stopping_ = false;
  bool running_ = false;
  std::thread thread_;
  std::thread::id threadId_;
};

}  // namespace platform
