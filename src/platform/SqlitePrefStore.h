// SqlitePrefStore: the real prefs store, one SQLite table in the user's data directory.
//
// Owns: the database file (WAL journal, synchronous=FULL), an in-memory copy of every entry,
// and a writer thread that commits each frame's changed entries in one transaction.
// Depends on: PrefTable, SQLite, Log.
// Never: touches the disk on the main thread after opening, builds SQL from keys or values
// (all bound parameters), or deletes a file it did not make: a file that is not a usable prefs
// database is renamed aside (<path>.corrupt-<time>, its -wal and -shm with it) and the store
// starts fresh. A fresh file is made whole under <path>.new and renamed into place, so the
// game never leaves an empty or half-made prefs file of its own; an empty one is damage.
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

#include "platform/PrefStore.h"
#include "platform/PrefTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore final : public PrefStore {
 public:
  // Opens (or creates, with its folder) the database at path and loads every entry. A file
  // that cannot be used is logged and moved aside; if even a fresh file cannot be opened the
  // store still works for this run, in memory only (persistent() is false). In a folder that
  // is not writable, a cleanly closed file there is still read, so the saved progress shows.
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
  enum class OpenResult { Ok, NotUsable, Unavailable };

  void Open();
  OpenResult OpenOrCreate(std::string& reason);
  OpenResult CreateFresh(std::string& reason) const;
  OpenResult TryOpen(std::string& reason);
  OpenResult LoadEntries(std::string& reason);
  int LoadReadOnly();
  bool Prepare(const char* sql, sqlite3_stmt** statement, std::string& reason);
  void CloseDatabase();
  std::string MoveAside(std::string& error) const;

  void WriterLoop();
  bool CommitBatch(std::string& error);

  std::string path_;
  std::string asidePath_;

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
