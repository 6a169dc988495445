// NativeWatchdog: its static operations by name, and a stalled main loop reported once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Log.h"
#include "platform/NativeClassLoader.h"
#include "platform/NativeWatchdog.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Drives the watchdog through operation names, as CallStatic receives them, with limits of
// milliseconds to keep stalls short. The test thread plays the main loop: after create and start
// it either calls Beat or falls silent, while the watchdog judges it from another thread. Results
// are therefore awaited with Eventually instead of being read at once.
constexpr const char* kName = "org.example.watchdog.NotRespondingWatchdog";

// Polls until `done` holds (or 5 s pass): the watchdog answers on its own thread.
template <typename F>
bool Eventually(F done) {
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(NativeWatchdog, StartsOnlyAfterCreateAndNamesOperationsItDoesNotHave) {
  NativeWatchdog watchdog(kName);
  LogCapture log;
  watchdog.CallStatic("start");
  EXPECT_FALSE(watchdog.running());
  EXPECT_TRUE(log.Contains("start called before create"));
  watchdog.CallStatic("create");
  watchdog.CallStatic("start");
  watchdog.CallStatic("start");  // once is enough
  EXPECT_TRUE(watchdog.running());
  watchdog.CallStatic("stop");
  EXPECT_TRUE(log.Contains("no static operation 'stop'"));
  // One error is for the early start and one for the unknown stop; the repeated start adds none.
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(NativeWatchdog, ReportsAStalledLoopOnceAndItsRecovery) {
  NativeWatchdog watchdog(kName, {.stallLimit = 50ms, .poll = 2ms});
  LogCapture log;
  watchdog.CallStatic("create");
  watchdog.CallStatic("start");
  // The block lasts twice the 50 ms limit, and no Beat follows it, so the loop still counts as
  // stalled afterwards.
  watchdog.CallStatic("generateANROnMainThreadTEST");  // blocks this thread for 100 ms
  ASSERT_TRUE(Eventually([&] { return watchdog.stallsReported() == 1; }));
  // Longer than the limit, so a watchdog that began counting afresh after its report would be
  // caught here.
  std::this_thread::sleep_for(60ms);  // still stalled: no second report
  EXPECT_EQ(watchdog.stallsReported(), 1);
  EXPECT_EQ(log.Count("not responding"), 1);
  watchdog.Beat();
  EXPECT_TRUE(Eventually([&] { return log.Contains("responds again"); }));
}

TEST(NativeWatchdog, AnActiveLoopIsNeverReported) {
  // Beats come about 2 ms apart, far below the limit, which leaves room for a busy machine. The
  // 600 ms run spans more than two limits.
  NativeWatchdog watchdog(kName, {.stallLimit = 250ms, .poll = 2ms});
  watchdog.CallStatic("create");
  watchdog.CallStatic("start");
  const auto until = std::chrono::steady_clock::now() + 600ms;
  while (std::chrono::steady_clock::now() < until) {
    watchdog.Beat();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(watchdog.stallsReported(), 0);
}

TEST(NativeClassLoader, FindsRegisteredClassesByNameOnly) {
  NativeWatchdog watchdog(kName);
  NativeClassLoader loader;
  loader.Register(watchdog);
  EXPECT_EQ(loader.Find(kName), &watchdog);
  LogCapture log;
  EXPECT_EQ(loader.Find("org.example.Other"), nullptr);
  EXPECT_TRUE(log.Contains("native class 'org.example.Other' not found"));
}

}  // namespace
}  // namespace platform
