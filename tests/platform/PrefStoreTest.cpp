// Prefs stores: the key-value rules both stores share, then what only the SQLite store does
// (reading back after a restart, unusable files moved aside, a failing disk).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PrefIntReader.h"
#include "platform/SqlitePrefStore.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TestDir;
using testing::WriteFile;

// ---------------------------------------------------------------------------------------------
// The shared contract, run against both stores.

template <typename Store>
std::unique_ptr<Store> MakeStore(const TestDir& dir);
// The memory store has no file, so the directory goes unused; the parameter exists so that the
// fixture can build either store with the same call.
template <>
std::unique_ptr<MemoryPrefStore> MakeStore(const TestDir&) {
  return std::make_unique<MemoryPrefStore>();
}
template <>
std::unique_ptr<SqlitePrefStore> MakeStore(const TestDir& dir) {
  return std::make_unique<SqlitePrefStore>(dir.File("prefs.db"));
}

// Each test body runs once per store type. `dir_` has to stay declared before `store_`: members
// are built in order, so MakeStore gets a finished directory, and they are destroyed in reverse,
// so the store closes while the directory object still exists.
template <typename Store>
class PrefStoreContract : public ::testing::Test {
 protected:
  // Ends the frame and waits until the store has made it durable.
  void EndFrameAndSettle() {
    store_->EndFrame();
    // Tests compare CommittedFrames right after this call, so the wait matters: a count read
    // before the store has finished saving could still lack the frame just ended.
    store_->Flush();
  }

  TestDir dir_;
  std::unique_ptr<Store> store_ = MakeStore<Store>(dir_);
};

using StoreTypes = ::testing::Types<MemoryPrefStore, SqlitePrefStore>;
// The fixture is a template, so its members are dependent names, and the test bodies have to reach
// them through this-> to compile.
TYPED_TEST_SUITE(PrefStoreContract, StoreTypes);

TYPED_TEST(PrefStoreContract, AbsentKeysReadZeroAndEmpty) {
  for (const char* key : {"Levels", "Reward_Claim_Datetime", "", "Dog1HasAnimal"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(this->store_->GetInt(key), 0);
    EXPECT_EQ(this->store_->GetString(key), "");
    // HasKey comes after both getters on purpose: a getter that inserted a default entry while
    // reading would be caught here.
    EXPECT_FALSE(this->store_->HasKey(key));
  }
}

// One key changes type back and forth. There is no conversion between the types: the getter of the
// other type answers as if the key were absent, while HasKey stays true throughout.
TYPED_TEST(PrefStoreContract, EachWriteIsReadBackAtOnceAndTheLastOneDecidesTheType) {
  struct Step {
    bool writeString;
    int intValue;
    const char* text;
    int wantInt;
    const char* wantString;
  };
  // For example, after step 1 stores the text "12", GetInt gives 0 and not 12, and after step 4
  // stores -7, GetString gives an empty string and not "-7".
  const Step steps[] = {
      {false, 5, "", 5, ""},
      {true, 0, "12", 0, "12"},
      {true, 0, "", 0, ""},
      {false, 0, "", 0, ""},
      {false, -7, "", -7, ""},
      {true, 0, "-7", 0, "-7"},
      {false, INT_MIN, "", INT_MIN, ""},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Step& step = steps[i];
    if (step.writeString) {
      this->store_->SetString("k", step.text);
    } else {
      this->store_->SetInt("k", step.intValue);
    }
    EXPECT_EQ(this->store_->GetInt("k"), step.wantInt);
    EXPECT_EQ(this->store_->GetString("k"), step.wantString);
    EXPECT_TRUE(this->store_->HasKey("k"));
    // Steps 1, 3 and 5 end a frame, so steps 0 and 1 change the type of the key within one frame,
    // while step 2 changes a value that has already been committed.
    if (i % 2 == 1) this->EndFrameAndSettle();  // some steps cross a frame end, some do not
  }
}

// Zero and the empty string are also what absent keys read as. A store that skipped a write
// because the getter already returned that value would lose the key, so presence has to be tracked
// apart from the value.
TYPED_TEST(PrefStoreContract, WritingTheAbsentValueStillCreatesTheKey) {
  this->store_->SetInt("AcceptP", 0);
  this->store_->SetString("NextReward_Datetime", "");
  EXPECT_TRUE(this->store_->HasKey("AcceptP"));
  EXPECT_TRUE(this->store_->HasKey("NextReward_Datetime"));
  this->EndFrameAndSettle();
  // Two new keys in one frame make one commit: the count is of frames, not of writes.
  EXPECT_EQ(this->store_->CommittedFrames(), 1u);
}

TYPED_TEST(PrefStoreContract, KeysMatchExactlyAndNeedNoTerminator) {
  // In memory the six characters of the view are followed by "AndMore". A store that treated the
  // key's pointer as a C string would file the value under "LevelsAndMore", which the loop below
  // would find.
  const std::string_view buffer = "LevelsAndMore";
  this->store_->SetInt(buffer.substr(0, 6), 3);  // "Levels", not followed by a NUL
  this->store_->SetInt("Dog1HasAnimal", 1);
  EXPECT_EQ(this->store_->GetInt("Levels"), 3);
  // These differ from a stored key by case, a trailing space, a missing or added ending, or an
  // underscore, so any folding, trimming or prefix match shows up.
  for (const char* other : {"levels", "Levels ", "Level", "LevelsAndMore", "Dog1_HasAnimal"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(this->store_->HasKey(other));
  }
}

TYPED_TEST(PrefStoreContract, OnlyFramesThatChangeSomethingAreCommitted) {
  this->store_->SetInt("Levels", 2);
  this->store_->SetString("Reward_Claim_Datetime", "01/02/2024 10:00:00");
  this->EndFrameAndSettle();
  EXPECT_EQ(this->store_->CommittedFrames(), 1u);

  this->EndFrameAndSettle();  // nothing written
  // Writing the value a key already holds is not a change. By line of count, three frames have
  // ended after this block, yet the commit count stays at 1.
  this->store_->SetInt("Levels", 2);
  this->store_->SetString("Reward_Claim_Datetime", "01/02/2024 10:00:00");
  this->EndFrameAndSettle();  // the same values again
  EXPECT_EQ(this->store_->CommittedFrames(), 1u);

  this->store_->SetInt("Levels", 3);
  this->EndFrameAndSettle();
  EXPECT_EQ(this->store_->CommittedFrames(), 2u);
}

// A reader keeps a pointer to its key's entry; every later write, and a key that appears only
// after the first reads, must still show through it.
TYPED_TEST(PrefStoreContract, AnIntReaderSeesEveryLaterWriteOfItsKey) {
  PrefStore& store = *this->store_;
  // The same reader object serves the whole test, so whatever it remembers from one read is put to
  // the test by the next.
  PrefIntReader reader("Dog1HasAnimal");
  EXPECT_EQ(reader.Read(store), 0);
  store.SetInt("Dog2HasAnimal", 1);  // other keys arrive while ours is absent
  EXPECT_EQ(reader.Read(store), 0);
  // `read` is the expected result of the reader. The "yes" row turns the key into a string, which
  // has to read as 0, and the last row turns it back into an integer.
  const struct {
    const char* text;  // written as a string when set
    int number;
    int read;
  } writes[] = {{nullptr, 1, 1}, {nullptr, 0, 0}, {"yes", 0, 0}, {nullptr, 7, 7}};
  for (const auto& write : writes) {
    if (write.text != nullptr) {
      store.SetString("Dog1HasAnimal", write.text);
    } else {
      store.SetInt("Dog1HasAnimal", write.number);
    }
    // The first pass adds 500 keys, which makes a growing table rearrange itself while the reader
    // holds on to its entry. Later passes write the numbers already stored.
    for (int i = 0; i < 500; ++i) store.SetInt("Filler" + std::to_string(i), i);  // rehashes
    EXPECT_EQ(reader.Read(store), write.read);
    this->EndFrameAndSettle();
    // The second read checks that ending and saving a frame leaves the entry usable too, not just
    // writing to it.
    EXPECT_EQ(reader.Read(store), write.read);
  }
  // Changing the key has to drop the remembered entry: the old key holds 7 and the new one 1, so a
  // stale pointer would show as 7.
  reader.SetKey("Dog2HasAnimal");
  EXPECT_EQ(reader.Read(store), 1);
}

// A store that keeps its entries to itself, as a test double may.
class KeyOnlyPrefs final : public PrefStore {
 public:
  // Each call is passed on to the table by key, and nothing here hands out an entry, so a
  // PrefIntReader has to cope with a store that offers it no pointer to keep.
  int GetInt(std::string_view key) const override { return table_.GetInt(key); }
  void SetInt(std::string_view key, int value) override { table_.SetInt(key, value); }
  std::string GetString(std::string_view key) const override { return table_.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override {
    table_.SetString(key, value);
  }
  bool HasKey(std::string_view key) const override { return table_.Has(key); }
  // The table is the only storage, so there is nothing to commit or to wait for.
  void EndFrame() override {}
  void Flush() override {}

 private:
  PrefTable table_;
};

// One reader moves between stores that hold different values for the same key. An entry remembered
// from one store must not answer for another, and comparing the address of the store is not enough
// to tell them apart.
TEST(PrefIntReader, ReadsWhicheverStoreItIsGivenEvenOneAtTheSameAddress) {
  PrefIntReader reader("Levels");
  MemoryPrefStore first;
  first.SetInt("Levels", 3);
  EXPECT_EQ(reader.Read(first), 3);
  KeyOnlyPrefs keyOnly;
  keyOnly.SetInt("Levels", 5);
  EXPECT_EQ(reader.Read(keyOnly), 5);
  EXPECT_EQ(reader.Read(first), 3);
  // A new store built where the old one was: the old entry must not be read through it.
  first.~MemoryPrefStore();
  // The explicit destructor call ended the old object's life, and a new one has to stand in its
  // place before the scope ends, because `first` is destroyed automatically there. The name
  // `first` refers to the new store from here on.
  new (&first) MemoryPrefStore();
  // The new store is empty, so the answer is 0; a reader still using the old entry could return
  // the earlier 3.
  EXPECT_EQ(reader.Read(first), 0);
  first.SetInt("Levels", 9);
  EXPECT_EQ(reader.Read(first), 9);
  // A copied store needs entries of its own. After the write of 4 to the copy, the original still
  // has to read 9, so neither the data nor the reader's memory may be shared.
  MemoryPrefStore copy = first;
  copy.SetInt("Levels", 4);
  EXPECT_EQ(reader.Read(copy), 4);
  EXPECT_EQ(reader.Read(first), 9);
  first = copy;  // its entries replaced by copies
  // The assignment gave `first` the value 4. This later write of 2 to the copy must not show
  // through it.
  copy.SetInt("Levels", 2);
  EXPECT_EQ(reader.Read(first), 4);
}

// ---------------------------------------------------------------------------------------------
// SQLite store: what survives closing.

struct Entry {
  std::string key;
  // Chooses which of the two values below counts; the unused one is left at 0 or empty.
  bool isString;
  int intValue;
  std::string text;
};

void Write(PrefStore& store, const Entry& entry) {
  if (entry.isString) {
    store.SetString(entry.key, entry.text);
  } else {
    store.SetInt(entry.key, entry.intValue);
  }
}

// Both getters are checked, so an entry that comes back with the right value but the wrong type
// fails as well.
void ExpectHolds(const PrefStore& store, const Entry& entry) {
  SCOPED_TRACE("key '" + entry.key.substr(0, 40) + "'");
  EXPECT_TRUE(store.HasKey(entry.key));
  EXPECT_EQ(store.GetInt(entry.key), entry.isString ? 0 : entry.intValue);
  EXPECT_EQ(store.GetString(entry.key), entry.isString ? entry.text : "");
}

TEST(SqlitePrefStore, ReopenReadsBackWhatWasFlushed) {
  TestDir dir;
  const std::string path = dir.File("new/folder/prefs.db");  // the folder is created
  // The rows cover the limits of int, keys that exist with a zero or empty value, the empty key,
  // SQL text that would run if it were pasted into a statement, UTF-8 with quotes and line breaks,
  // and a text larger than any SQLite page.
  const std::vector<Entry> entries = {
      {"Levels", false, 10, ""},
      {"AcceptP", false, 0, ""},
      {"Min", false, INT_MIN, ""},
      {"Max", false, INT_MAX, ""},
      {"Reward_Claim_Datetime", true, 0, "12/24/2024 9:05:00 PM"},
      {"NextReward_Datetime", true, 0, ""},
      {"Dog Cage 1HasAnimal", false, 1, ""},
      {"", false, 42, ""},
      {"x'); DROP TABLE prefs; --", true, 0, "'; DELETE FROM prefs; --"},
      {"Caf\xc3\xa9 \xf0\x9f\x90\xb6", true, 0, "line one\nline \"two\"\t\xe2\x80\x93 end"},
      {"Long", true, 0, std::string(100000, 'z')},
  };
  {
    SqlitePrefStore store(path);
    // A store that had fallen back to memory would accept all the writes below and fail only after
    // reopening, with a less helpful message.
    ASSERT_TRUE(store.persistent());
    // Earlier values and types that later frames overwrite.
    store.SetString("Levels", "nine");
    // The two keys start with the opposite type to their final one, so the saved row has to change
    // its type as well as its value.
    store.SetInt("Reward_Claim_Datetime", 5);
    store.EndFrame();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Write(store, entries[i]);
      // Frames end after entries 2, 5 and 8. The last two of the eleven entries are left for the
      // EndFrame after the loop.
      if (i % 3 == 2) store.EndFrame();
    }
    store.EndFrame();
    store.Flush();
  }
  // The capture has to exist before the store is built, since opening the file is the step that
  // could log an error.
  LogCapture log;
  SqlitePrefStore reopened(path);
  EXPECT_EQ(log.ErrorCount(), 0);
  for (const Entry& entry : entries) ExpectHolds(reopened, entry);
  EXPECT_FALSE(reopened.HasKey("Dog Cage 2HasAnimal"));
}

// Closing has to cover two stages: "Unlock" is in an ended frame that nobody waited for, and
// "Levels" is in a frame that was not even ended. The destructor must save both before the file is
// opened again.
TEST(SqlitePrefStore, ClosingSavesTheFrameInProgress) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  {
    SqlitePrefStore store(path);
    store.SetInt("Unlock", 4);
    store.EndFrame();
    store.SetInt("Levels", 3);  // the quit happens in this frame: no EndFrame, no Flush
  }
  SqlitePrefStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Unlock"), 4);
  EXPECT_EQ(reopened.GetInt("Levels"), 3);
}

// ---------------------------------------------------------------------------------------------
// SQLite store: files it cannot use.

// Fills a store with enough entries to span many pages, then closes it.
void MakeLargeStore(const std::string& path) {
  SqlitePrefStore store(path);
  // The values alone take 400 * 100 = 40000 bytes, well above the 16384 that the damage cases
  // require. No frame is ended here; the destructor saves everything.
  for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(100, 'v'));
  // The tests look for this key after a fresh start: finding it would mean that old data had
  // leaked into the new store.
  store.SetInt("Levels", 7);
}

struct UnusableCase {
  const char* name;
  // Leaves the unusable files at `path` or beside it. It returns void because the ASSERT macros
  // used inside leave with a plain return, which ends only the preparation and not the test that
  // called it.
  std::function<void(const std::string& path)> prepare;
};

// SQLite keeps its journals beside the database, named by the suffixes "-wal" and "-journal". The
// cases combine a bad main file with no journal or with one of these, because a journal left
// behind could be applied to the new file.
const UnusableCase kUnusableCases[] = {
    {"GarbageWithStaleJournal",
     [](const std::string& path) {
       std::string garbage;
       while (garbage.size() < 3000) garbage += "this is not a database, just text. ";
       WriteFile(path, garbage);
       WriteFile(path + "-wal", "a journal that belongs to the garbage");
     }},
    {"GarbageWithRollbackJournal",
     [](const std::string& path) {
       WriteFile(path, std::string(5000, '\x01'));
       WriteFile(path + "-journal", std::string(3000, '\x02'));
     }},
    {"DamagedPages",
     [](const std::string& path) {
       MakeLargeStore(path);
       std::string bytes = ReadFile(path);
       ASSERT_GT(bytes.size(), 4u * 4096);
       // Overwrites bytes 4096 to 12287 with the same number of bytes, so the size stays right.
       // The first 4096 bytes, with the SQLite header, are intact, so checking the header alone
       // would not reveal the damage.
       bytes.replace(4096, 2 * 4096, 2 * 4096, '\x5a');  // the table's first pages
       WriteFile(path, bytes);
     }},
    {"DamagedPagesWithJournal",
     [](const std::string& path) {
       MakeLargeStore(path);
       std::string bytes = ReadFile(path);
       ASSERT_GT(bytes.size(), 4u * 4096);
       bytes.replace(4096, 2 * 4096, 2 * 4096, '\x5a');
       WriteFile(path, bytes);
       WriteFile(path + "-wal", std::string(8192, '\x33'));
     }},
    {"TooShortForAHeader", [](const std::string& path) { WriteFile(path, "SQLite"); }},
    // The store makes every file whole before it gets its name, so an empty one is damage
    // from outside (a file system that lost the contents in a crash).
    {"Empty", [](const std::string& path) { WriteFile(path, ""); }},
    {"EmptyWithJournal",
     [](const std::string& path) {
       MakeLargeStore(path + ".source");
       WriteFile(path, "");
       // The planted journal holds real database pages, including a "Levels" entry, so any use of
       // its contents would be noticed.
       WriteFile(path + "-wal", ReadFile(path + ".source"));
     }},
    {"Truncated",
     [](const std::string& path) {
       MakeLargeStore(path);
       // The start of the file still looks like a database, but half of the pages it refers to are
       // gone.
       std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it, failures would print the raw bytes of the case.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class SqlitePrefStoreUnusableFile : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(SqlitePrefStoreUnusableFile, IsMovedAsideWithOneErrorAndTheStoreStartsFresh) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  GetParam().prepare(path);
  // The bytes are read before the store opens, because opening moves the files away.
  const std::string original = ReadFile(path);
  std::vector<std::pair<std::string, std::string>> journals;  // suffix, bytes
  for (const char* suffix : {"-wal", "-journal"}) {
    if (!std::filesystem::exists(path + suffix)) continue;
    journals.emplace_back(suffix, ReadFile(path + suffix));
  }

  std::string aside;
  {
    LogCapture log;
    SqlitePrefStore store(path);
    aside = store.asidePath();
    ASSERT_FALSE(aside.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the moved file stays in the same folder under the original name plus an ending.
    EXPECT_EQ(aside.rfind(path + ".corrupt-", 0), 0u) << aside;
    // This stops the test when it fails, since the next lines index the first log line.
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_NE(log.lines()[0].text.find(path), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(aside), std::string::npos) << log.lines()[0].text;

    EXPECT_TRUE(store.persistent());
    EXPECT_FALSE(store.HasKey("Levels"));
    // Saved when the block closes the store; reading it back below proves that the replacement
    // file is a working database.
    store.SetInt("Levels", 1);
  }
  // The unusable file and its journals have to survive byte for byte, with each journal keeping
  // its suffix after the new name so that the set still belongs together.
  EXPECT_EQ(ReadFile(aside), original);
  for (const auto& [suffix, bytes] : journals) EXPECT_EQ(ReadFile(aside + suffix), bytes) << suffix;

  LogCapture log;
  SqlitePrefStore reopened(path);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(reopened.GetInt("Levels"), 1);
  // The second start finds a healthy file, so it moves nothing and reports nothing, and it leaves
  // the earlier moved file where it is.
  EXPECT_TRUE(reopened.asidePath().empty());
  EXPECT_TRUE(std::filesystem::exists(aside));
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, SqlitePrefStoreUnusableFile, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A path below a regular file cannot be created by any user, root included, so this case needs no
// change of permissions.
TEST(SqlitePrefStore, APathThatCannotBeOpenedRunsInMemoryWithOneError) {
  TestDir dir;
  const std::string blocker = dir.File("blocker");
  WriteFile(blocker, "a file where the folder should be");
  const std::string path = blocker + "/prefs.db";

  LogCapture log;
  SqlitePrefStore store(path);
  EXPECT_FALSE(store.persistent());
  ASSERT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("cannot open " + path)) << log.lines()[0].text;

  store.SetInt("Levels", 2);
  store.EndFrame();
  store.Flush();  // returns: there is no writer to wait for
  EXPECT_EQ(store.GetInt("Levels"), 2);
  EXPECT_EQ(ReadFile(blocker), "a file where the folder should be");
  // Still the one error from opening: later frames that cannot be saved add no further lines.
  EXPECT_EQ(log.ErrorCount(), 1);
}

// Replayed into a fresh file, an old journal would bring back pages of another database.
TEST(SqlitePrefStore, AJournalWithoutItsFileIsMovedAsideBeforeAFreshStart) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  MakeLargeStore(dir.File("old.db"));
  const std::string journal = ReadFile(dir.File("old.db"));  // pages of another database
  WriteFile(path + "-wal", journal);
  {
    LogCapture log;
    SqlitePrefStore store(path);
    EXPECT_TRUE(store.persistent());
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(store.asidePath())) << log.lines()[0].text;
    EXPECT_EQ(ReadFile(store.asidePath() + "-wal"), journal);
    // The planted journal came from a store where "Levels" is 7, so its absence shows that none of
    // those pages were taken over.
    EXPECT_FALSE(store.HasKey("Levels"));
    store.SetInt("Unlock", 2);
  }
  LogCapture log;
  SqlitePrefStore reopened(path);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(reopened.GetInt("Unlock"), 2);
  EXPECT_FALSE(reopened.HasKey("Levels"));
}

TEST(SqlitePrefStore, AScratchFileOfAnInterruptedFirstStartIsReplaced) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  WriteFile(path + ".new", "");  // killed between creating the scratch file and writing it
  WriteFile(path + ".new-journal", std::string(512, '\x07'));
  {
    LogCapture log;
    SqlitePrefStore store(path);
    EXPECT_TRUE(store.persistent());
    // Unlike a damaged database, a leftover scratch file holds no saved progress, so it is
    // replaced without an error line.
    EXPECT_EQ(log.ErrorCount(), 0);
    store.SetInt("Levels", 3);
  }
  // "-wal" was not planted above; it is listed so that the store's own work on the scratch file
  // may not leave one either.
  for (const char* suffix : {".new", ".new-journal", ".new-wal"}) {
    EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
  }
  EXPECT_EQ(SqlitePrefStore(path).GetInt("Levels"), 3);
}

// ---------------------------------------------------------------------------------------------
// SQLite store: a folder the game may not write in. Modes do not stop root, so run as root
// the scenario becomes the unprivileged user that owns the folder.

constexpr uid_t kNobody = 65534;
// Differs from the scenario's other results, 0 for success and 1 for a failed check, so the parent
// can tell a skipped run from a failed one.
constexpr int kCannotDropRoot = 77;

// Runs in a forked child and reports through its exit code, since a GoogleTest failure recorded
// there would be lost with the child. `savedLevel` is 0 when there is no file, which is also what
// an absent key reads as.
int ReadOnlyFolderScenario(const std::string& folder, int savedLevel) {
  const auto fail = [](const char* what) {
    std::fprintf(stderr, "failed: %s\n", what);
    return 1;
  };
  // The group has to change first: once the user id has been given up, the process may no longer
  // change its group.
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return kCannotDropRoot;
  // Some users can write despite the mode bits; the scenario would then prove nothing, so it gives
  // up.
  if (access(folder.c_str(), W_OK) == 0) return kCannotDropRoot;
  LogCapture log;
  SqlitePrefStore store(folder + "/prefs.db");
  if (store.persistent()) return fail("the store claims to save into a read-only folder");
  if (log.ErrorCount() != 1) return fail("not exactly one error line");
  if (!log.Contains("its folder " + folder + " is not writable")) return fail("no clear reason");
  if (!log.Contains("in memory, progress will not be saved")) return fail("no word of memory");
  if (store.GetInt("Levels") != savedLevel) return fail("the saved progress was not read");
  store.SetInt("Levels", savedLevel + 1);
  store.EndFrame();
  store.Flush();
  if (store.GetInt("Levels") != savedLevel + 1) return fail("a write was not kept in memory");
  return log.ErrorCount() == 1 ? 0 : fail("writing logged more errors");
}

// Directory iteration has no fixed order, so the names are sorted to make two listings comparable.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    names.push_back(file.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SqlitePrefStore, AReadOnlyFolderShowsTheSavedProgressAndChangesNothing) {
  struct Case {
    const char* name;
    bool saved;
  };
  for (const Case& c : {Case{"saved progress", true}, Case{"no file yet", false}}) {
    SCOPED_TRACE(c.name);
    TestDir dir;
    // The child may run as another user, who needs the execute bit to pass through this directory
    // to the folder inside.
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    const std::string folder = dir.File("data");
    std::filesystem::create_directory(folder);
    if (c.saved) {
      SqlitePrefStore store(folder + "/prefs.db");
      store.SetInt("Levels", 6);
    }
    const std::vector<std::string> before = FilesIn(folder);
    const std::string bytes = c.saved ? ReadFile(folder + "/prefs.db") : "";
    // Root hands the folder and its file to the user the child will become, so that the owner bits
    // of the modes apply to that user.
    if (geteuid() == 0) {
      ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
      if (c.saved) {
        ASSERT_EQ(chown((folder + "/prefs.db").c_str(), kNobody, kNobody), 0);
      }
    }
    // Mode 0500 lets the owner list and enter the folder but not create, rename or delete files in
    // it. It is set only after the saved file exists.
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);

    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors and exit handlers, so the child does not clean up the directory or
    // finish the test run that belong to the parent.
    if (child == 0) _exit(ReadOnlyFolderScenario(folder, c.saved ? 6 : 0));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The mode is restored before the checks below, which may leave the test early, so that the
    // folder's files can be deleted again.
    chmod(folder.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotDropRoot) {
      GTEST_SKIP() << "this user writes through a 0500 folder and cannot become uid " << kNobody;
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // An unchanged listing also rules out journals and scratch files left in the folder.
    EXPECT_EQ(FilesIn(folder), before);
    if (c.saved) {
      EXPECT_EQ(ReadFile(folder + "/prefs.db"), bytes);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// SQLite store: the disk fails while the game runs. A file size limit makes SQLite's writes
// fail for real; it applies to the whole process, so the scenario runs in a child.

int FailingDiskScenario(const std::string& path) {
  const auto fail = [](const char* what) {
    std::fprintf(stderr, "failed: %s\n", what);
    return 1;
  };
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of killing us
  LogCapture log;
  SqlitePrefStore store(path);
  store.SetInt("Levels", 1);
  store.EndFrame();
  store.Flush();
  if (store.CommittedFrames() != 1) return fail("the first frame was not committed");

  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  rlimit limited = normal;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again later without privileges.
  limited.rlim_cur = 256 * 1024;
  setrlimit(RLIMIT_FSIZE, &limited);

  // The text takes 1048576 bytes against a limit of 262144, so this batch cannot be written
  // whatever else it holds.
  store.SetString("Big", std::string(1 << 20, 'b'));  // cannot fit under the limit
  store.SetInt("Levels", 2);
  store.EndFrame();
  store.Flush();
  if (store.CommittedFrames() != 1) return fail("a frame was committed past the limit");
  // The two changes are "Big" and "Levels". They belong to one frame, so neither may be saved
  // without the other.
  if (log.ErrorCount() != 1 || !log.Contains("could not save 2 changes")) {
    return fail("the failed commit was not logged as one error line");
  }
  // A small change that would fit by itself, but it has to wait behind the kept batch, so this
  // attempt fails as well.
  store.SetInt("Unlock", 3);
  store.EndFrame();
  store.Flush();
  if (store.CommittedFrames() != 1) return fail("a frame was committed past the limit");
  if (log.ErrorCount() != 1) return fail("a repeated failure logged another error line");

  setrlimit(RLIMIT_FSIZE, &normal);
  store.Flush();  // the kept batch is retried
  // One frame from before the limit plus the two kept ones makes 3. The changes are counted apart
  // from the frames: "Big", "Levels" and "Unlock" are the 3 in the log line.
  if (store.CommittedFrames() != 3) return fail("the kept frames were not committed");
  if (!log.Contains("saved 3 changes")) return fail("the recovery was not logged");
  return 0;
}

TEST(SqlitePrefStore, AFailedCommitIsLoggedKeptAndRetried) {
  TestDir dir;
  const std::string path = dir.File("prefs.db");
  // EXPECT_EXIT runs the statement in a child process, so the limit and the ignored signal do not
  // reach the other tests. The scenario has returned before std::exit runs, so its store is
  // already closed when the file is opened below.
  EXPECT_EXIT(std::exit(FailingDiskScenario(path)), ::testing::ExitedWithCode(0), "");

  SqlitePrefStore reopened(path);
  EXPECT_EQ(reopened.GetInt("Levels"), 2);
  EXPECT_EQ(reopened.GetInt("Unlock"), 3);
  EXPECT_EQ(reopened.GetString("Big").size(), std::size_t{1} << 20);
}

}  // namespace
}  // namespace platform
