#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace {

// The ad networks' workers log while the main loop reads what was captured: a reader must see
// each line once, whole, and lose none of them between reading and forgetting.
TEST(LogCaptureThreads, LinesLoggedByAnotherThreadAreTakenOnceEach) {
  platform::Log::SetConsole(false);
  platform::LogCapture capture;
  constexpr int kLines = 5000;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < kLines; ++i) platform::Log::Info("worker line " + std::to_string(i));
    done = true;
  });

  std::vector<platform::LogLine> seen;
  auto takeAll = [&] {
    for (platform::LogLine& line : capture.Take()) seen.push_back(std::move(line));
  };
  while (!done) {
    takeAll();
    // A copy read while the worker writes holds only what was not taken yet.
    EXPECT_LE(seen.size() + capture.lines().size(), static_cast<std::size_t>(kLines));
  }
  worker.join();
  takeAll();
  platform::Log::SetConsole(true);

  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kLines));
  for (int i = 0; i < kLines; ++i) EXPECT_EQ(seen[i].text, "worker line " + std::to_string(i));
  EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
