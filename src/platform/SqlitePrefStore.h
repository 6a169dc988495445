// SqlitePrefStore: the real prefs store, one SQLite table in the user's data directory.
//
// Owns: the database file (WAL journal, synchronous=FULL), an in-memory copy of every entry,
// and a writer thread that commits each frame's changed entries in one transaction.
// Depends on: PrefTable, StoreLock, SQLite, Log, Notices (the player is told when saving fails).
// Never: touches the disk on the main thread after opening, builds SQL from keys or values
// (all bound parameters), or deletes a file it did not make: a file that is not a usable prefs
// database is renamed aside (<path>.corrupt-<time>, its -wal and -shm with it) and the store
// starts fresh. A fresh file is made whole under <path>.new-<pid> and renamed into place, so
// the game never leaves an empty or half-made prefs file of its own; an empty one is damage.
// Never writes without holding the store's lock (<path>.lock): a second copy of the game on
// the same store reads nothing and touches nothing (HeldByAnotherCopy). Never opens a path
// that is not a regular file (a link only to one), nor changes another program's database.
// Design decision: reads and writes go to memory on the main thread; EndFrame swaps the
// frame's batch to the writer under one short lock, so a frame never waits on the disk and a
// crash loses at most the frames not yet committed (the last one, in practice). Cost: a write
// is durable a few milliseconds after its frame, not at once; Flush waits for it.
// Threads: every public method is for the main thread. The writer only sees batches.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Message.h"
#include "platform/PrefStore.h"
#include "platform/PrefTable.h"
#include "platform/StoreLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore final : public PrefStore {
 public:
  // How the open went, for the player: whether this run's progress is saved.
  enum class Standing {
    Saving,             // the file is open and every frame's changes are committed
    NotSaving,          // the file cannot be written: what could be read is in memory
    HeldByAnotherCopy,  // another running copy holds the store: nothing read or touched
    Refused,            // not a prefs file of this game: nothing read or touched
  };

  // Opens (or creates, with its folder) the database at path and loads every entry. A file
  // that cannot be used is logged and moved aside; if even a fresh file cannot be opened the
  // store still works for this run, in memory only (persistent() is false). A file that can be
  // read but not written (a read-only file or folder, a full disk) is read into memory, so
  // the saved progress shows (NotSaving). See Standing for the rest.
  explicit SqlitePrefStore(std::string path);
  // Ends the current frame, waits until everything is committed and stops the writer.
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  int GetInt(std::string_view key) const override { return table_.GetInt(key); }
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key) const override { return table_.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override { return table_.Has(key); }
  const PrefValue* Entry(std::string_view key) const override { return table_.Find(key); }
  std::size_t KeyCount() const override { return table_.size(); }

  void EndFrame() override;
  // Waits for the writer's next attempt at everything handed over; returns early if that is
  // already committed. A failing disk makes it return after one attempt (logged), not hang.
  void Flush() override;

  // Frames with changed entries that EndFrame handed over, and how many of them are
  // committed. Both count the same frames, so a frame n is durable once CommittedFrames() >= n.
  std::uint64_t HandedFrames() const { return handedFrames_; }
  std::uint64_t CommittedFrames() const { return committedFrames_.load(std::memory_order_acquire); }

  bool persistent() const { return db_ != nullptr; }
  Standing standing() const { return standing_; }
  // Why the store does not save, in words for the player; empty while Saving.
  const std::string& problem() const { return problem_; }
  // The same, kept with its parts for the player's language (the notice and the window).
  const Message& problemMessage() const { return problemMessage_; }
  // Entries read at open (also when not saving): 0 is a fresh installation.
  std::size_t entriesRead() const { return entriesRead_; }
  const std::string& path() const { return path_; }
  // Where an unusable file found at open was moved; empty when none was.
  const std::string& asidePath() const { return asidePath_; }

  // SQLite's full integrity check of the file at path, opened read-only beside any store that
  // has it open: "ok", or what is wrong. For soaks and diagnostics; the store's own open runs
  // the quicker quick_check.
  static std::string IntegrityCheck(const std::string& path);

 private:
  // One changed entry. The key points into table_, whose keys never move or die before the
  // writer is joined; the value is a copy, since the main thread may change it again.
  struct Write {
    const std::string* key;
    PrefKind kind;
    int intValue;
    std::string text;
  };
  enum class OpenResult { Ok, NotUsable, Unavailable, Foreign };

  void Open();
  bool CheckPath(std::string& reason);
  // `brief` is the reason in a few words, for the player's notice.
  void RunInMemory(const std::string& reason, const std::string& brief);
  void RefuseForeign(const std::string& reason);
  OpenResult OpenOrCreate(std::string& reason);
  OpenResult CreateFresh(std::string& reason) const;
  OpenResult TryOpen(std::string& reason);
  OpenResult LoadEntries(std::string& reason);
  int LoadReadOnly(bool& olderThanJournal);
  OpenResult CheckOwnLayout(std::string& reason) const;
  void RemoveStaleScratchFiles() const;
  bool Prepare(const char* sql, sqlite3_stmt** statement, std::string& reason);
  void CloseDatabase();
  std::string MoveAside(std::string& error) const;

  void WriterLoop();
  bool CommitBatch(std::string& error);

  std::string path_;
  std::string asidePath_;
  StoreLock lock_;
  Standing standing_ = Standing::NotSaving;
  std::string problem_;
  Message problemMessage_;
  void SetProblem(Message message);
  std::size_t entriesRead_ = 0;

  // Main thread.
  PrefTable table_;
  std::vector<Write> frameBatch_;
  std::uint64_t handedFrames_ = 0;  // written under mutex_, so the writer may read it there

  // Writer thread once it runs (the constructor opens and prepares before starting it).
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::vector<Write> committing_;  // the batch being committed, kept after a failure to retry
  int failedAttempts_ = 0;
  std::uint64_t failureNotice_ = 0;  // the player's notice while commits fail

  // Shared, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;         // main thread -> writer: a batch, a flush or stop
  std::condition_variable attemptDone_;  // writer -> Flush
  std::vector<Write> handedOver_;
  std::uint64_t attemptsStarted_ = 0;
  std::uint64_t attemptsFinished_ = 0;
  bool flushWanted_ = false;
  bool stop_ = false;
  std::atomic<std::uint64_t> committedFrames_{0};

  std::thread writer_;
};

}  // namespace platform
