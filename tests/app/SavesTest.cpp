// Saved progress against what happens on players' machines, on the real program: two copies
// started at once, a second copy while one plays, a disk that is full when the game starts or
// fills while it runs. The figures of docs/RELIABILITY.md come from these tests;
// SHELTER_SAVES_PAIRS sets the number of simultaneous pairs (10 by default, 100 for the table).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/SqlitePrefStore.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of the game started with its stdout and stderr in files of `home`, held at a gate
// until Release so that two copies start at the same moment. With `fed`, its standard input is
// a pipe the test writes script lines into (`--script -`) as it goes: headless frames take no
// real time, so this is how a test holds a copy open or acts between two of its frames.
class Copy {
 public:
  Copy(const std::vector<std::string>& args, const fs::path& home, const std::string& name,
       bool fed = false)
      : out_(home / (name + ".out")), err_(home / (name + ".err")) {
    int gate[2];
    int input[2] = {-1, -1};
    if (pipe(gate) != 0 || (fed && pipe(input) != 0)) return;
    std::vector<std::string> argv{SHELTER_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env{"XDG_DATA_HOME=" + (home / "data").string(),
                                 "XDG_STATE_HOME=" + (home / "state").string(),
                                 "HOME=" + home.string(), "PATH=/usr/bin:/bin"};
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    std::vector<char*> cenv;
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);
    const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = fork();
    if (pid_ == 0) {
      close(gate[1]);
      char go = 0;
      if (read(gate[0], &go, 1) != 1 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
      if (fed && (close(input[1]) != 0 || dup2(input[0], 0) < 0)) _exit(126);
      execve(SHELTER_BINARY, cargv.data(), cenv.data());
      _exit(127);
    }
    close(gate[0]);
    close(out);
    close(err);
    gate_ = gate[1];
    if (fed) {
      close(input[0]);
      input_ = input[1];
    }
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  ~Copy() {
    if (gate_ >= 0) close(gate_);
    EndInput();
    if (pid_ > 0 && !status_) Wait();
  }

  void Release() {
    if (gate_ < 0) return;
    const char go = 1;
    [[maybe_unused]] const auto written = write(gate_, &go, 1);
    close(gate_);
    gate_ = -1;
  }
  void Feed(const std::string& lines) const {
    [[maybe_unused]] const auto written = write(input_, lines.data(), lines.size());
  }
  void EndInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }
  int Wait() {
    Release();
    EndInput();
    if (!status_) {
      int status = 0;
      waitpid(pid_, &status, 0);
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *status_;
  }
  std::string out() const { return ReadBytes(out_); }
  std::string errors() const { return ReadBytes(err_); }

 private:
  fs::path out_;
  fs::path err_;
  pid_t pid_ = -1;
  int gate_ = -1;
  int input_ = -1;
  std::optional<int> status_;
};

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(folder)) {
    names.push_back(file.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The stored int, read beside a running game (a read-only connection of our own, not a store,
// which would take the game's lock); nothing when absent or unreadable.
std::optional<long long> StoredInt(const fs::path& db, const std::string& key) {
  sqlite3* handle = nullptr;
  std::optional<long long> value;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT int_value FROM prefs WHERE key = ?1", -1, &select,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(handle);
  return value;
}

class SavesTest : public ::testing::Test {
 protected:
  fs::path WriteScript(const std::string& name, const std::string& text) const {
    const fs::path script = home / (name + ".script");
    std::ofstream(script) << text;
    return script;
  }
  void SaveProgress() const {
    fs::create_directories(prefs.parent_path());
    platform::SqlitePrefStore store(prefs.string());
    store.SetInt("Levels", 5);
    store.SetInt("Cash", 5000);
  }

  const TempHome temp_{"saves"};
  const fs::path home = temp_.path();
  const fs::path prefs = home / "data/shelter/prefs.db";
};

bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST_F(SavesTest, ASecondCopyWhileOnePlaysSaysSoAndExitsOneLeavingTheSavesAlone) {
  SaveProgress();
  Copy first({"--headless", "--script", "-"}, home, "first", true);
  first.Release();
  first.Feed("set pref Cash 5100\nframes 3\n");
  ASSERT_TRUE(WaitFor([&] { return StoredInt(prefs, "Cash") == 5100; })) << first.errors();
  const std::string bytes = ReadBytes(prefs);

  const fs::path second = WriteScript("second", "set pref Cash 0\nframes 2\n");
  Copy late({"--headless", "--script", second.string()}, home, "second");
  EXPECT_EQ(late.Wait(), 1) << late.errors();
  EXPECT_NE(late.errors().find("Another copy of the game is already running with the saves at " +
                               prefs.string()),
            std::string::npos)
      << late.errors();
  EXPECT_EQ(late.out().find("set pref"), std::string::npos);  // nothing of it ran
  EXPECT_EQ(ReadBytes(prefs), bytes);

  first.Feed("frames 3\nexpect pref Cash 5100\n");
  EXPECT_EQ(first.Wait(), 0) << first.errors();
  platform::SqlitePrefStore after(prefs.string());
  EXPECT_EQ(after.GetInt("Cash"), 5100);  // the playing copy's, not the second's 0
  EXPECT_EQ(after.GetInt("Levels"), 5);
}

// Both started at the same moment: one plays, the other says a copy is running and exits 1
// (or, when the first was already done, plays after it). Either way every copy that played
// saved, nothing was set aside and no copy ran in memory.
TEST_F(SavesTest, SimultaneousPairsLoseNoSaveAndSetNothingAside) {
  const char* configured = std::getenv("SHELTER_SAVES_PAIRS");
  const int pairs = configured != nullptr ? std::atoi(configured) : 10;
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "existing store" : "fresh installation");
    int bothPlayed = 0;
    int oneRefused = 0;
    for (int pair = 0; pair < pairs; ++pair) {
      SCOPED_TRACE("pair " + std::to_string(pair));
      fs::remove_all(home / "data");
      fs::remove_all(home / "state");
      if (existing) SaveProgress();
      std::vector<std::unique_ptr<Copy>> copies;
      for (const char* name : {"A", "B"}) {
        const fs::path script =
            WriteScript(name, std::string("set pref Copy") + name + " 1\nframes 3\n");
        copies.push_back(std::make_unique<Copy>(
            std::vector<std::string>{"--headless", "--script", script.string()}, home, name));
      }
      for (auto& copy : copies) copy->Release();
      for (auto& copy : copies) copy->Wait();
      // Before anything of the test's own reads the file (a reader leaves SQLite's -shm).
      const std::vector<std::string> files = FilesIn(prefs.parent_path());
      EXPECT_EQ(files, (std::vector<std::string>{"prefs.db", "prefs.db.lock"}));
      int played = 0;
      for (int i = 0; i < 2; ++i) {
        Copy& copy = *copies[static_cast<std::size_t>(i)];
        const int status = copy.Wait();
        const std::string errors = copy.errors();
        for (const char* bad : {"disk I/O error", "database is locked", "in memory", "corrupt"}) {
          EXPECT_EQ(errors.find(bad), std::string::npos) << bad << "\n" << errors;
        }
        const std::string key = std::string("Copy") + (i == 0 ? "A" : "B");
        if (status == 0) {
          ++played;
          EXPECT_EQ(StoredInt(prefs, key), 1) << key << " played but its save is gone";
        } else {
          EXPECT_EQ(status, 1) << errors;
          EXPECT_NE(errors.find("Another copy of the game is already running"), std::string::npos)
              << errors;
          EXPECT_FALSE(StoredInt(prefs, key)) << key << " was refused but wrote";
        }
      }
      EXPECT_GE(played, 1);
      bothPlayed += played == 2 ? 1 : 0;
      oneRefused += played == 1 ? 1 : 0;
      EXPECT_EQ(platform::SqlitePrefStore::IntegrityCheck(prefs.string()), "ok");
      if (existing) {
        EXPECT_EQ(StoredInt(prefs, "Levels"), 5);
        EXPECT_EQ(StoredInt(prefs, "Cash"), 5000);
      }
    }
    std::printf("%s: %d pairs, one copy refused in %d, both played one after the other in %d\n",
                existing ? "existing store" : "fresh installation", pairs, oneRefused, bothPlayed);
    RecordProperty(existing ? "existing_refused" : "fresh_refused", oneRefused);
  }
}

// A small tmpfs as the data folder, so the disk really fills (root only: mounting needs it).
class FullDiskTest : public SavesTest {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    fs::create_directories(mount_);
    if (mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=1m") != 0) {
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount2(mount_.c_str(), MNT_DETACH);
  }
  // Writes zeros until the file system refuses more.
  void Fill() const {
    std::ofstream filler(mount_ / "filler", std::ios::binary);
    const std::string block(4096, '\0');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      filler.flush();
    }
  }
  void Free() const { fs::remove(mount_ / "filler"); }

  const fs::path mount_ = home / "data";
  bool mounted_ = false;
};

TEST_F(FullDiskTest, AtStartTheSavedProgressShowsAndThePlayerIsToldItWillNotBeSaved) {
  SaveProgress();
  Fill();
  const std::string bytes = ReadBytes(prefs);
  const fs::path script = WriteScript("full",
                                      "expect pref Levels 5\nexpect pref Cash 5000\n"
                                      "frames 30\nexpect active Notices/Notice0 true\n"
                                      "print Notices/Notice0/Text\nset pref Levels 6\n"
                                      "frames 3\nexpect pref Levels 6\n");
  Copy game({"--headless", "--script", script.string()}, home, "full");
  EXPECT_EQ(game.Wait(), 0) << game.out() << game.errors();
  EXPECT_NE(game.out().find("Your progress will not be saved this time"), std::string::npos)
      << game.out();
  EXPECT_NE(game.errors().find("the saved prefs (entries read: 2)"), std::string::npos)
      << game.errors();
  EXPECT_EQ(ReadBytes(prefs), bytes);
  for (const std::string& name : FilesIn(prefs.parent_path())) {
    EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
  }
}

TEST_F(FullDiskTest, MidRunTheFailingSaveIsShownKeptAndSavedOnceThereIsRoomAgain) {
  SaveProgress();
  Copy game({"--headless", "--script", "-"}, home, "midrun", true);
  game.Release();
  game.Feed("set pref Levels 6\nframes 3\n");
  ASSERT_TRUE(WaitFor([&] { return StoredInt(prefs, "Levels") == 6; })) << game.errors();
  Fill();
  game.Feed("set pref Levels 7\nframes 3\n");
  // The writer's attempt runs beside the frames; the notice shows once it has failed.
  ASSERT_TRUE(WaitFor([&] {
    game.Feed("frames 3\nprint Notices/Notice0/Text\n");
    return game.out().find("cannot be saved") != std::string::npos;
  })) << game.out()
      << game.errors();
  Free();
  // Retried a second after the failure (or with the next frame's changes).
  ASSERT_TRUE(WaitFor([&] {
    game.Feed("frames 3\nprint Notices/Notice0/Text\n");
    return game.out().find("Saving works again") != std::string::npos;
  })) << game.out()
      << game.errors();
  EXPECT_EQ(game.Wait(), 0) << game.out() << game.errors();
  EXPECT_NE(game.errors().find("could not save"), std::string::npos);
  platform::SqlitePrefStore after(prefs.string());
  EXPECT_EQ(after.GetInt("Levels"), 7);
  EXPECT_EQ(after.GetInt("Cash"), 5000);
  EXPECT_TRUE(after.asidePath().empty());
}

}  // namespace
