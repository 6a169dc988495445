// Prefs durability: a game process killed at any moment leaves a database that opens clean
// and holds at least every frame the store had reported committed, each frame whole.
//
// A child process opens the store and writes a rising counter, one frame at a time, telling
// the parent through a pipe each value it knows is committed; the parent kills it with
// SIGKILL at a random moment, or right after a report, then reopens the store and checks;
// many times over.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "TestDir.h"
#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"

namespace platform {
namespace {

constexpr int kRounds = 50;

int ThreadsInThisProcess() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  }
  return -1;
}

// Runs in the forked child until it is killed. Frame n of this run writes start + n, and
// CommittedFrames() >= n means that frame is on disk.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportFd) {
  SqlitePrefStore store(path);
  const int start = store.GetInt("Counter");
  std::uint64_t reported = 0;
  for (int value = start + 1;; ++value) {
    store.SetInt("Counter", value);
    store.SetString("CounterText", std::to_string(value));  // same frame: both or neither
    store.EndFrame();
    const std::uint64_t committed = store.CommittedFrames();
    if (committed > reported) {
      const int durable = start + static_cast<int>(committed);
      if (write(reportFd, &durable, sizeof durable) != sizeof durable) _exit(3);
      reported = committed;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));  // a short frame
  }
}

struct Reports {
  int fd;
  int count = 0;
  int highest = 0;

  // Reads one report, waiting at most until the deadline; false on time-out or a closed pipe.
  bool ReadOne(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) return false;
    int value = 0;
    if (read(fd, &value, sizeof value) != sizeof value) return false;
    ++count;
    highest = std::max(highest, value);
    return true;
  }
  // After the kill: whatever the child had reported before it died.
  void Drain() {
    int value = 0;
    while (read(fd, &value, sizeof value) == sizeof value) {
      ++count;
      highest = std::max(highest, value);
    }
  }
};

TEST(SqlitePrefStoreDurability, KilledWritersNeverLoseAReportedFrame) {
  // fork() copies only the calling thread; with no other thread here, the child starts clean
  // and creates its own writer thread.
  ASSERT_EQ(ThreadsInThisProcess(), 1) << "the test needs a single-threaded process to fork";
  testing::TestDir dir;
  const std::string path = dir.File("prefs.db");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMs(1, 40);
  std::uniform_int_distribution<int> reportsBeforeKill(1, 20);

  int previous = 0;
  int roundsWithReports = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(path, fds[1]);
    }
    close(fds[1]);
    // Odd rounds kill at a random time (during the open, a commit or the idle gap); even
    // rounds kill just after a report, which is when the next commit has just begun.
    Reports reports{fds[0]};
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random));
    if (round % 2 == 0) {
      const int wanted = reportsBeforeKill(random);
      // The generous cap only matters on a machine so loaded that commits take seconds.
      while (reports.count < wanted && reports.ReadOne(deadline + std::chrono::seconds(5))) {
      }
    } else {
      std::this_thread::sleep_until(deadline);
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended on its own (status " << status << ")";
    reports.Drain();
    close(fds[0]);
    const int reported = reports.highest;
    if (reported > 0) ++roundsWithReports;

    LogCapture log;  // an unclean file would be logged and moved aside
    SqlitePrefStore store(path);
    ASSERT_EQ(log.ErrorCount(), 0) << log.lines()[0].text;
    ASSERT_TRUE(store.asidePath().empty());
    const int counter = store.GetInt("Counter");
    EXPECT_GE(counter, reported);
    EXPECT_GE(counter, previous);
    if (store.HasKey("Counter")) {
      EXPECT_EQ(store.GetString("CounterText"), std::to_string(counter));
    }
    previous = counter;
  }
  for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(file.path().filename().string().find(".corrupt-"), std::string::npos);
  }
  // The kills must have landed while frames were being committed, not only during opening.
  EXPECT_GE(roundsWithReports, kRounds / 2);
  EXPECT_GE(previous, roundsWithReports);
}

}  // namespace
}  // namespace platform
