// The SQLite prefs store against what players' machines really hold: a second copy of the
// game on the same store, paths that are not prefs files, another program's database, and a
// disk that is full when the game starts.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/SqlitePrefStore.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TestDir;
using testing::WriteFile;
using Standing = SqlitePrefStore::Standing;

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    names.push_back(file.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void SaveProgress(const std::string& path) {
  SqlitePrefStore store(path);
  store.SetInt("Levels", 5);
  store.SetInt("Cash", 5000);
  store.SetString("Reward_Claim_Datetime", "12/22/2026 9:15:00 AM");
}

// A second store on the same file is what a second copy of the game opens (flock locks are
// per open file, so this process holds the lock against itself as another one would).
TEST(SqlitePrefStoreLock, ASecondStoreOnTheSameFileReadsAndChangesNothing) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  SaveProgress(path);
  SqlitePrefStore first(path);
  ASSERT_EQ(first.standing(), Standing::Saving);
  first.SetInt("Cash", 5100);
  first.EndFrame();
  first.Flush();
  const std::string bytes = ReadFile(path);
  const std::vector<std::string> files = FilesIn(dir.path());
  {
    LogCapture log;
    SqlitePrefStore second(path);
    EXPECT_EQ(second.standing(), Standing::HeldByAnotherCopy);
    EXPECT_FALSE(second.persistent());
    EXPECT_EQ(second.KeyCount(), 0u);  // nothing read: the start ends before anything plays
    EXPECT_NE(second.problem().find("Another copy of the game is already running"),
              std::string::npos)
        << second.problem();
    EXPECT_EQ(log.ErrorCount(), 1);
    second.SetInt("Cash", 0);  // would be the other copy's lost 5000, if it were ever saved
    second.EndFrame();
    second.Flush();
  }
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_EQ(FilesIn(dir.path()), files);
  first.SetInt("Levels", 6);
  first.EndFrame();
  first.Flush();
  EXPECT_EQ(first.CommittedFrames(), 2u);
}

TEST(SqlitePrefStoreLock, TheLockGoesWithTheStoreAndWithADeadProcess) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  { SqlitePrefStore first(path); }
  EXPECT_EQ(SqlitePrefStore(path).standing(), Standing::Saving);  // closed: free again

  // A copy killed while it holds the store: the kernel drops its lock with it.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePrefStore held(path);
    std::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(SqlitePrefStore(path).standing(), Standing::Saving);
}

// Scratch files are made only under the lock and named by the process that makes them, so the
// only ones ever removed are a dead copy's.
TEST(SqlitePrefStoreLock, OnlyTheHolderMakesOrRemovesScratchFiles) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  WriteFile(path + ".new-999999", "left by a copy killed while making the file");
  WriteFile(path + ".new-999999-journal", std::string(512, '\x07'));
  {
    SqlitePrefStore first(path);
    ASSERT_EQ(first.standing(), Standing::Saving);
    for (const std::string& name : FilesIn(dir.path())) {
      EXPECT_EQ(name.find("prefs.db.new"), std::string::npos) << name;
    }
    // A scratch file appearing now is not a dead copy's as far as a refused copy knows: it
    // leaves it alone.
    WriteFile(path + ".new-1", "someone's");
    SqlitePrefStore second(path);
    EXPECT_EQ(second.standing(), Standing::HeldByAnotherCopy);
    EXPECT_EQ(ReadFile(path + ".new-1"), "someone's");
  }
}

struct PathCase {
  const char* name;
  std::function<std::string(const TestDir& dir)> make;  // returns the prefs path
  const char* why;
};

TEST(SqlitePrefStorePaths, APathThatIsNotARegularFileIsRefusedAndLeftAlone) {
  const PathCase cases[] = {
      {"dangling link",
       [](const TestDir& dir) {
         std::filesystem::create_symlink(dir.File("gone.db"), dir.File("prefs.db"));
         return dir.File("prefs.db");
       },
       "a link to nothing"},
      {"folder",
       [](const TestDir& dir) {
         std::filesystem::create_directory(dir.File("prefs.db"));
         return dir.File("prefs.db");
       },
       "a folder"},
      {"link to a folder",
       [](const TestDir& dir) {
         std::filesystem::create_directory(dir.File("elsewhere"));
         std::filesystem::create_symlink(dir.File("elsewhere"), dir.File("prefs.db"));
         return dir.File("prefs.db");
       },
       "a link to something that is not a regular file"},
      {"fifo",
       [](const TestDir& dir) {
         mkfifo(dir.File("prefs.db").c_str(), 0600);
         return dir.File("prefs.db");
       },
       "not a regular file"},
      {"/dev/null", [](const TestDir&) { return std::string("/dev/null"); }, "not a regular file"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestDir dir;
    const std::string path = c.make(dir);
    const std::vector<std::string> before = FilesIn(dir.path());
    LogCapture log;
    SqlitePrefStore store(path);
    EXPECT_EQ(store.standing(), Standing::Refused);
    EXPECT_FALSE(store.persistent());
    EXPECT_NE(store.problem().find(c.why), std::string::npos) << store.problem();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(FilesIn(dir.path()), before);
    for (const char* suffix : {"-journal", "-wal", "-shm", ".lock"}) {
      EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
    }
  }
}

TEST(SqlitePrefStorePaths, ALinkToARegularFileIsFollowedToIt) {
  TestDir dir;
  std::filesystem::create_directory(dir.File("real"));
  const std::string target = dir.File("real/prefs.db");
  SaveProgress(target);
  const std::string link = dir.File("prefs.db");
  std::filesystem::create_symlink(target, link);
  {
    SqlitePrefStore store(link);
    ASSERT_EQ(store.standing(), Standing::Saving);
    EXPECT_EQ(store.GetInt("Levels"), 5);
    store.SetInt("Levels", 6);
    // A second copy through the other name finds the same lock.
    EXPECT_EQ(SqlitePrefStore(target).standing(), Standing::HeldByAnotherCopy);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(SqlitePrefStore(target).GetInt("Levels"), 6);
}

void MakeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(SqlitePrefStorePaths, AnotherProgramsDatabaseIsRefusedUnchanged) {
  struct Case {
    const char* name;
    const char* sql;
    const char* why;
  };
  const Case cases[] = {
      {"other tables",
       "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);"
       "INSERT INTO notes(text) VALUES ('keep me');",
       "table 'notes'"},
      {"a prefs table of its own",
       "CREATE TABLE prefs(name TEXT, value BLOB);"
       "INSERT INTO prefs VALUES ('volume', x'0102');",
       "other columns"},
      {"our table and more",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value "
       "INTEGER NOT NULL DEFAULT 0, text_value TEXT NOT NULL DEFAULT '') WITHOUT ROWID;"
       "CREATE TABLE accounts(id INTEGER);",
       "table 'accounts'"},
      {"no tables at all", "PRAGMA user_version = 7;", "no prefs table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDir dir;
    const std::string path = dir.File("other.db");
    MakeDatabase(path, c.sql);
    const std::string bytes = ReadFile(path);
    const std::vector<std::string> before = FilesIn(dir.path());
    LogCapture log;
    SqlitePrefStore store(path);
    EXPECT_EQ(store.standing(), Standing::Refused);
    EXPECT_NE(store.problem().find(c.why), std::string::npos) << store.problem();
    EXPECT_TRUE(store.asidePath().empty());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(FilesIn(dir.path()), before);  // no journal, no lock file, nothing moved
  }
}

// A full disk, a quota or a read-only file: the progress is read and shown, nothing is saved,
// and the store says so. A file size limit of 0 makes every write fail for real; it applies to
// the whole process, so the scenario runs in a child.
// Exit codes name the failed check: under a size limit of 0 even standard error (a file here)
// cannot be written.
int UnwritableAtStartScenario(const std::string& path, int savedLevel) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit none{};
  getrlimit(RLIMIT_FSIZE, &none);
  none.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &none);
  LogCapture log;
  SqlitePrefStore store(path);
  if (store.standing() != Standing::NotSaving) return 10 + static_cast<int>(store.standing());
  if (store.GetInt("Levels") != savedLevel) return 20 + store.GetInt("Levels");
  if (store.GetInt("Cash") != 5000) return 3;
  if (store.entriesRead() != 3) return 4;
  if (store.problem().find("will not be saved") == std::string::npos) return 5;
  if (log.ErrorCount() != 1) return 6;
  if (!log.Contains("the saved prefs (entries read: 3")) return 7;
  store.SetInt("Levels", 9);  // kept in memory for the run
  store.EndFrame();
  store.Flush();
  return store.GetInt("Levels") == 9 ? 0 : 8;
}

TEST(SqlitePrefStoreUnwritable, AStoreThatCannotBeWrittenAtStartIsReadAndNotShownFresh) {
  for (const bool withJournal : {false, true}) {
    SCOPED_TRACE(withJournal ? "with the last changes still in its journal" : "closed cleanly");
    TestDir dir;
    const std::string path = dir.File("prefs.db");
    SaveProgress(path);
    if (withJournal) {
      // A copy killed after its last commit leaves that commit in the -wal.
      std::fflush(nullptr);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        SqlitePrefStore store(path);
        store.SetInt("Levels", 6);
        store.EndFrame();
        store.Flush();
        std::raise(SIGKILL);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
      // With its -shm there, SQLite opens the file for writing without writing a byte (the
      // index is mapped memory): the full disk shows at the first commit, as mid-run. Without
      // it, the index cannot be made.
      std::filesystem::remove(path + "-shm");
    }
    const std::string bytes = ReadFile(path);
    // Without its index the journal cannot be read either: the file alone is, one save older
    // (better than a fresh installation).
    EXPECT_EXIT(std::exit(UnwritableAtStartScenario(path, 5)), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(path), bytes);
  }
}

TEST(SqlitePrefStoreUnwritable, ACommitThatFailsIsToldToThePlayerUntilSavingWorksAgain) {
  Notices::Clear();
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        SqlitePrefStore store(path);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        rlimit limited = normal;
        limited.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        store.SetString("Big", std::string(1 << 20, 'b'));
        store.EndFrame();
        store.Flush();
        const auto failing = Notices::Current();
        if (failing.size() != 1 || failing[0].severity != NoticeSeverity::Error ||
            failing[0].text.find("cannot be saved") == std::string::npos) {
          std::exit(2);
        }
        setrlimit(RLIMIT_FSIZE, &normal);
        store.Flush();
        const auto recovered = Notices::Current();
        std::exit(recovered.size() == 1 && recovered[0].severity == NoticeSeverity::Info &&
                          recovered[0].secondsLeft > 0
                      ? 0
                      : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
