// NativeWatchdog: the native not-responding watchdog — a thread that watches the main loop's
// heartbeat and logs an error when no frame has completed for longer than the stall limit
// (5 s).
//
// Owns: the watcher thread, the heartbeat counter, whether it was created and started.
// Depends on: NativeClass (its operations "create", "start" and "generateANROnMainThreadTEST"
// are called by name), Log.
// Never: stops or restarts the game; it only reports, once per stall, and once more (info)
// when frames come again. It is never stopped by the game, only when this object goes.
// Design decision: the main loop pushes a heartbeat (Beat, one relaxed atomic increment per
// frame) instead of the watchdog reading the engine's frame counter, so the platform layer
// needs no engine header and the two threads share one atomic only; the cost is that whoever
// runs the frames must call Beat.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/NativeClass.h"

namespace platform {

class NativeWatchdog final : public NativeClass {
 public:
  struct Timing {
    std::chrono::milliseconds stallLimit{5000};
    std::chrono::milliseconds poll{250};
  };

  explicit NativeWatchdog(std::string qualifiedName);  // 5 s stall limit
  NativeWatchdog(std::string qualifiedName, Timing timing);
  ~NativeWatchdog() override;
  NativeWatchdog(const NativeWatchdog&) = delete;
  NativeWatchdog& operator=(const NativeWatchdog&) = delete;

  const std::string& name() const override { return name_; }
  // "create" prepares the watcher, "start" starts its thread (after "create"),
  // "generateANROnMainThreadTEST" blocks the calling thread for twice the stall limit.
  void CallStatic(std::string_view operation) override;

  void Beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

  bool created() const { return created_.load(); }
  bool running() const { return running_.load(); }
  int stallsReported() const { return stalls_.load(); }

 private:
  void Watch();

  const std::string name_;
  const Timing timing_;
  std::atomic<std::uint64_t> beats_{0};
  std::atomic<bool> created_{false};
  std::atomic<bool> running_{false};
  std::atomic<int> stalls_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
