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

// A reader that keeps its place gets each line once, in order, while another thread logs: the
// next read starts where the last one ended, and a place past the end reads as nothing new.
TEST(LogCaptureThreads, LinesSinceAPlaceReadEachLineOnce) {
  platform::Log::SetConsole(false);
  platform::LogCapture capture;
  constexpr int kLines = 5000;
  std::thread worker([&] {
    for (int i = 0; i < kLines; ++i) platform::Log::Info("worker line " + std::to_string(i));
  });
  std::vector<std::string> seen;
  while (seen.size() < static_cast<std::size_t>(kLines)) {
    for (const platform::LogLine& line : capture.LinesSince(seen.size())) {
      seen.push_back(line.text);
    }
  }
  worker.join();
  platform::Log::SetConsole(true);

  for (int i = 0; i < kLines; ++i) EXPECT_EQ(seen[i], "worker line " + std::to_string(i));
  EXPECT_EQ(capture.size(), static_cast<std::size_t>(kLines));
  EXPECT_TRUE(capture.LinesSince(kLines).empty());
  EXPECT_TRUE(capture.LinesSince(kLines + 10).empty());
  ASSERT_EQ(capture.LinesSince(kLines - 1).size(), 1u);
  EXPECT_EQ(capture.LinesSince(kLines - 1)[0].text, "worker line 4999");
}

}  // namespace
