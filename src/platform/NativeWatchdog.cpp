/*
 * Runs a polling thread that compares the heartbeat counter with the value it saw last and reports
 * when it stands still too long. Operations arrive by name through CallStatic, where "create" must
 * come before "start". The destructor ends the thread through the stopping flag and the condition
 * variable.
 */
#include "platform/NativeWatchdog.h"

#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

double SecondsBetween(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

NativeWatchdog::NativeWatchdog(std::string qualifiedName)
    : NativeWatchdog(std::move(qualifiedName), Timing{}) {}

NativeWatchdog::NativeWatchdog(std::string qualifiedName, Timing timing)
    : name_(std::move(qualifiedName)), timing_(timing) {}

NativeWatchdog::~NativeWatchdog() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so the change cannot slip between the watcher's check of the flag and
    // its wait, which would delay the join by a poll.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void NativeWatchdog::CallStatic(std::string_view operation) {
  if (operation == "create") {
    created_ = true;
  } else if (operation == "start") {
    if (!created_) {
      Log::Errorf("{}: start called before create; the watchdog stays off", name_);
      return;
    }
    // A repeated start returns here; assigning to a thread that is still joinable would terminate
    // the program.
    if (running_.exchange(true)) return;
    thread_ = std::thread([this] { Watch(); });
  } else if (operation == "generateANROnMainThreadTEST") {
    Log::Warningf("{}: blocking this thread for {} ms to test the watchdog", name_,
                  2 * timing_.stallLimit.count());
    std::this_thread::sleep_for(2 * timing_.stallLimit);
  } else {
    Log::Errorf("{}: no static operation '{}'", name_, operation);
  }
}

void NativeWatchdog::Watch() {
  using Clock = std::chrono::steady_clock;
  std::uint64_t lastBeat = beats_.load(std::memory_order_relaxed);
  Clock::time_point lastChange = Clock::now();
  bool reported = false;
  std::unique_lock lock(mutex_);
  // The wait releases the mutex, and stopping ends it at once. With the default timing a stall is
  // reported at the first poll past 5000 ms, so at about 5.25 s at the latest.
  while (!wake_.wait_for(lock, timing_.poll, [this] { return stopping_; })) {
    const std::uint64_t beat = beats_.load(std::memory_order_relaxed);
    const Clock::time_point now = Clock::now();
    if (beat != lastBeat) {
      if (reported) {
        Log::Infof("watchdog: the main loop responds again after {:.1f} s",
                   SecondsBetween(lastChange, now));
      }
      lastBeat = beat;
      lastChange = now;
      reported = false;
    } else if (!reported && now - lastChange > timing_.stallLimit) {
      reported = true;
      stalls_.fetch_add(1);
      Log::Errorf("watchdog: the main loop has not finished a frame for {:.1f} s: not responding",
                  SecondsBetween(lastChange, now));
    }
  }
}

}  // namespace platform
