// Prefs durability: a game process killed at any moment leaves a database that opens clean,
// passes SQLite's full integrity check, and holds every frame the store had reported
// committed, each frame whole.
//
// A child process opens the store and plays frames that each write a few keys with rising
// values; it tells the parent through a pipe each frame it knows is committed (the writer's
// count, or the main thread's Flush returning). The parent kills it with SIGKILL at a random
// moment of its run, or right after a report, then reopens the store and compares every key
// with what the frames wrote; many times over. Some rounds start from no file at all, so the
// kill can land while the file is being made.
//
// The suite runs a short soak; scripts/kill-soak runs the long one through the same test with
// SHELTER_KILL_ROUNDS, SHELTER_KILL_WRITES and SHELTER_KILL_SEED.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "TestDir.h"
#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"

namespace platform {
namespace {

// What one frame writes: its number, one of a few counters, one of a few texts, and a value
// that goes up and down (so "at least" would not hide an old frame).
constexpr int kIntKeys = 47;
constexpr int kTextKeys = 13;
constexpr int kWritesPerFrame = 4;
// Every so many frames the child also waits for the disk, as the game does when it quits.
constexpr int kFlushEvery = 97;
// Every so many rounds start a fresh installation, killed within a few milliseconds.
constexpr int kFreshEvery = 10;
constexpr int kDoneReport = -1;

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

int ThreadsInThisProcess() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  }
  return -1;
}

using Expected = std::map<std::string, std::string>;  // key -> value as text

void WriteFrame(SqlitePrefStore& store, int frame) {
  store.SetInt("Frame", frame);
  store.SetInt("Int" + std::to_string(frame % kIntKeys), frame);
  store.SetString("Text" + std::to_string(frame % kTextKeys), std::to_string(frame));
  store.SetInt("Levels", frame % 11);
}

// The keys as frames 1 to last leave them.
Expected ExpectedAfter(int last) {
  Expected keys;
  for (int frame = std::max(1, last - kIntKeys); frame <= last; ++frame) {
    keys["Frame"] = std::to_string(frame);
    keys["Int" + std::to_string(frame % kIntKeys)] = std::to_string(frame);
    keys["Text" + std::to_string(frame % kTextKeys)] = std::to_string(frame);
    keys["Levels"] = std::to_string(frame % 11);
  }
  return keys;
}

std::string Read(const SqlitePrefStore& store, const std::string& key) {
  if (!store.HasKey(key)) return "absent";
  return key.rfind("Text", 0) == 0 ? store.GetString(key) : std::to_string(store.GetInt(key));
}

// Runs in the forked child until it is killed. Frame n of this run is start + n.
[[noreturn]] void WriteUntilKilled(const std::string& path, int frames, int reportFd) {
  const auto report = [reportFd](int value) {
    if (write(reportFd, &value, sizeof value) != sizeof value) _exit(3);
  };
  {
    SqlitePrefStore store(path);
    const int start = store.GetInt("Frame");
    std::uint64_t reported = 0;
    for (int n = 1; n <= frames; ++n) {
      WriteFrame(store, start + n);
      store.EndFrame();
      if (n % kFlushEvery == 0) store.Flush();
      const std::uint64_t committed = store.CommittedFrames();
      if (committed > reported) {
        report(start + static_cast<int>(committed));
        reported = committed;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));  // a short frame
    }
  }
  report(kDoneReport);
  for (;;) pause();  // the parent kills it
}

struct Reports {
  int fd;
  int count = 0;
  int highest = 0;
  bool done = false;

  void Take(int value) {
    if (value == kDoneReport) {
      done = true;
      return;
    }
    ++count;
    highest = std::max(highest, value);
  }
  // Reads one report, waiting at most until the deadline; false on time-out or a closed pipe.
  bool ReadOne(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) return false;
    int value = 0;
    if (read(fd, &value, sizeof value) != sizeof value) return false;
    Take(value);
    return true;
  }
  // After the kill: whatever the child had reported before it died.
  void Drain() {
    int value = 0;
    while (read(fd, &value, sizeof value) == sizeof value) Take(value);
  }
};

struct Totals {
  int rounds = 0;
  int killedMidRun = 0;
  int roundsWithReports = 0;
  long long writes = 0;       // writes of the frames found committed after the kills
  int keysChecked = 0;        // keys of reported frames looked for after a kill
  int keysLost = 0;           // of those, absent or older than reported
  int tornFrames = 0;         // reopened states that are not exactly some frame's
  int integrityFailures = 0;  // integrity_check other than "ok", or an unclean open
};

// Reopens the store after a kill and compares it with the frames; returns the frame found.
int CheckAfterKill(const std::string& path, int reported, int previous, Totals& totals) {
  LogCapture log;  // an unclean file would be logged and moved aside
  SqlitePrefStore store(path);
  const std::string integrity = SqlitePrefStore::IntegrityCheck(path);
  if (log.ErrorCount() != 0 || !store.asidePath().empty() || integrity != "ok") {
    ++totals.integrityFailures;
    ADD_FAILURE() << "unclean reopen: integrity '" << integrity << "'"
                  << (log.ErrorCount() != 0 ? ", logged: " + log.lines()[0].text : "");
  }
  const int found = store.GetInt("Frame");
  EXPECT_GE(found, previous) << "a committed frame went missing since the last round";

  for (const auto& [key, value] : ExpectedAfter(reported)) {
    ++totals.keysChecked;
    const std::string stored = Read(store, key);
    const bool counter = key != "Levels";
    if (stored == "absent" || (counter && std::stoll(stored) < std::stoll(value))) {
      ++totals.keysLost;
      ADD_FAILURE() << "reported frame " << reported << " lost key " << key << ": " << stored
                    << " instead of " << value;
    }
  }
  // Whole frames only: the reopened state is exactly the state after the frame it holds.
  const Expected want = ExpectedAfter(found);
  bool whole = true;
  for (const auto& [key, value] : want) whole = whole && Read(store, key) == value;
  for (int i = 0; i < kIntKeys && found < kIntKeys; ++i) {
    const std::string key = "Int" + std::to_string(i);
    whole = whole && (want.count(key) != 0 || !store.HasKey(key));
  }
  if (!whole) {
    ++totals.tornFrames;
    ADD_FAILURE() << "the reopened store does not hold frame " << found << " whole";
  }
  totals.writes += static_cast<long long>(found - previous) * kWritesPerFrame;
  return found;
}

struct Child {
  pid_t pid;
  int fd;
};

Child StartWriter(const std::string& path, int frames) {
  int fds[2];
  if (pipe(fds) != 0) return {-1, -1};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    WriteUntilKilled(path, frames, fds[1]);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Returns true when the child was killed by the signal (and not on its own).
bool Kill(const Child& child) {
  kill(child.pid, SIGKILL);
  int status = 0;
  return waitpid(child.pid, &status, 0) == child.pid && WIFSIGNALED(status) &&
         WTERMSIG(status) == SIGKILL;
}

TEST(SqlitePrefStoreDurability, KilledWritersNeverLoseAReportedFrame) {
  // fork() copies only the calling thread; with no other thread here, the child starts clean
  // and creates its own writer thread.
  ASSERT_EQ(ThreadsInThisProcess(), 1) << "the test needs a single-threaded process to fork";
  const int rounds = Setting("SHELTER_KILL_ROUNDS", 20);
  const int writesPerRound = Setting("SHELTER_KILL_WRITES", 2000);
  const int frames = std::max(1, writesPerRound / kWritesPerFrame);
  const auto seed = static_cast<unsigned>(
      Setting("SHELTER_KILL_SEED", static_cast<int>(std::random_device{}() >> 1)));
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  testing::TestDir dir;
  const std::string path = dir.File("prefs.db");
  const auto began = std::chrono::steady_clock::now();

  // A first run to the end measures how long a run lasts, so kills can land anywhere in one.
  auto runTime = std::chrono::milliseconds(0);
  {
    const Child child = StartWriter(path, frames);
    ASSERT_GE(child.pid, 0);
    Reports reports{child.fd};
    const auto start = std::chrono::steady_clock::now();
    while (!reports.done && reports.ReadOne(start + std::chrono::seconds(60))) {
    }
    runTime = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(reports.done) << "the first run did not finish in a minute";
    ASSERT_TRUE(Kill(child));
    close(child.fd);
  }
  Totals totals;
  int previous = CheckAfterKill(path, frames, 0, totals);
  ASSERT_EQ(previous, frames);

  std::uniform_int_distribution<int> killAtUs(
      0, std::max(1, static_cast<int>(runTime.count())) * 1000);
  std::uniform_int_distribution<int> reportsBeforeKill(1, 20);
  std::uniform_int_distribution<int> freshKillAtUs(0, 3000);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const bool fresh = round % kFreshEvery == kFreshEvery - 1;
    const std::string roundPath = fresh ? dir.File("fresh" + std::to_string(round) + ".db") : path;
    const Child child = StartWriter(roundPath, frames);
    ASSERT_GE(child.pid, 0);
    // Fresh rounds kill while the file is made or first written; odd rounds at a random time
    // in the run (during the open, a commit or the idle gap); even rounds just after a
    // report, when the next commit has just begun.
    Reports reports{child.fd};
    if (fresh) {
      std::this_thread::sleep_for(std::chrono::microseconds(freshKillAtUs(random)));
    } else if (round % 2 == 0) {
      const int wanted = reportsBeforeKill(random);
      // The generous cap only matters on a machine so loaded that commits take seconds.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (reports.count < wanted && !reports.done && reports.ReadOne(deadline)) {
      }
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(killAtUs(random)));
    }
    ASSERT_TRUE(Kill(child)) << "the writer ended on its own";
    reports.Drain();
    close(child.fd);
    ++totals.rounds;
    if (!reports.done) ++totals.killedMidRun;
    if (reports.count > 0) ++totals.roundsWithReports;

    const int found = CheckAfterKill(roundPath, reports.highest, fresh ? 0 : previous, totals);
    if (!fresh) previous = found;
  }
  for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = file.path().filename().string();
    EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
    EXPECT_EQ(name.find(".new"), std::string::npos) << name;  // a scratch file left behind
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf(
      "kill soak: %d kills (%d mid-run, %d after commits were reported), %d writes a run, "
      "%lld writes found committed, %d keys of reported frames checked, %d lost, %d torn "
      "frames, %d unclean reopens or failed integrity checks; %.1f s (seed %u)\n",
      totals.rounds, totals.killedMidRun, totals.roundsWithReports, frames * kWritesPerFrame,
      totals.writes, totals.keysChecked, totals.keysLost, totals.tornFrames,
      totals.integrityFailures, seconds, seed);
  EXPECT_EQ(totals.keysLost, 0);
  EXPECT_EQ(totals.tornFrames, 0);
  EXPECT_EQ(totals.integrityFailures, 0);
  // The kills must have landed while frames were being committed, not only during opening
  // or after the run.
  EXPECT_GE(totals.roundsWithReports, rounds / 2);
  EXPECT_GE(totals.killedMidRun, rounds / 2);
}

}  // namespace
}  // namespace platform
