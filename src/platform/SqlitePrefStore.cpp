#include "platform/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/Translations.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Another copy of the game holding the file is worth a short wait, not a fresh start.
constexpr int kBusyTimeoutMs = 2000;
// A failed commit is retried with the next frame's batch, on Flush, or after this long.
constexpr auto kRetryDelay = std::chrono::seconds(1);
// Bumped when the table layout changes, so an older layout can be migrated.
constexpr int kSchemaVersion = 1;
// How long "saving works again" stays on screen.
constexpr double kRecoveredNoticeSeconds = 6.0;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"  // 0 int, 1 string (PrefKind)
    " int_value INTEGER NOT NULL DEFAULT 0,"
    " text_value TEXT NOT NULL DEFAULT ''"
    ") WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, int_value, text_value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
    "text_value = excluded.text_value";

// A file that is not a SQLite database, or one whose pages are damaged.
bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Every file the store makes starts with the header (a fresh one is made whole before it gets
// its name), so an empty file is damage too: a file system that lost its contents in a crash.
bool HasDatabaseHeader(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return true;  // unreadable: the open reports it
  if (size == 0) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return true;  // unreadable is not the same as foreign
  char header[16] = {};
  file.read(header, sizeof header);
  static constexpr char kMagic[16] = "SQLite format 3";  // with its closing NUL: 16 bytes
  return file.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Runs one statement that returns at most one row of interest; the first column of the
// first row goes to firstColumn.
int Exec(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (firstColumn != nullptr && firstColumn->empty()) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      if (text != nullptr) firstColumn->assign(reinterpret_cast<const char*>(text));
    }
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Steps a statement that returns no rows; on failure the message is taken before the reset.
bool StepOnce(sqlite3* db, sqlite3_stmt* statement, std::string* error = nullptr) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE && error != nullptr) *error = sqlite3_errmsg(db);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

bool NonEmptyFile(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return !ec && size > 0;
}

// Journals whose database file is gone: SQLite would replay them into a fresh file.
bool HasOrphanJournal(const std::string& path) {
  return NonEmptyFile(path + "-wal") || NonEmptyFile(path + "-journal");
}

// Empty unless the folder exists and refuses new files; then why ("Permission denied",
// "Read-only file system"). Run as root, a 0500 folder is writable: modes do not stop root.
std::string WhyNotWritable(const fs::path& folder) {
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  std::error_code ec;
  if (!fs::is_directory(name, ec) || access(name.c_str(), W_OK | X_OK) == 0) return {};
  return std::strerror(errno);
}

// Less room than a commit needs on the folder's file system (or none left for this user).
bool DiskFull(const fs::path& folder) {
  struct statvfs disk {};
  if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0) return false;
  return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < 64ULL * 1024;
}

// Makes a rename in the folder durable: without it a power cut may bring back the old name.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A URI names the file for SQLite's immutable mode; only these characters need escaping.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri;
}

// Reads every row of the table into table; rows of an unknown kind or out of range are
// counted in skipped. Returns SQLITE_DONE when all rows were read.
int ReadRows(sqlite3* db, PrefTable& table, int& skipped) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    const int keyBytes = sqlite3_column_bytes(select, 0);
    const sqlite3_int64 kind = sqlite3_column_int64(select, 1);
    const sqlite3_int64 number = sqlite3_column_int64(select, 2);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
    const int textBytes = sqlite3_column_bytes(select, 3);
    PrefValue value;
    if (kind == static_cast<int>(PrefKind::Int) && number >= INT_MIN && number <= INT_MAX) {
      value.intValue = static_cast<int>(number);
    } else if (kind == static_cast<int>(PrefKind::String)) {
      value.kind = PrefKind::String;
      if (text != nullptr) value.text.assign(text, static_cast<std::size_t>(textBytes));
    } else {
      ++skipped;
      continue;
    }
    table.Put(std::string(key != nullptr ? key : "", static_cast<std::size_t>(keyBytes)),
              std::move(value));
  }
  sqlite3_finalize(select);
  return rc;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path) : path_(std::move(path)) {
  Open();
  if (db_ != nullptr) writer_ = std::thread([this] { WriterLoop(); });
}

SqlitePrefStore::~SqlitePrefStore() {
  EndFrame();
  Flush();
  if (writer_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
  }
  if (!committing_.empty()) {
    Log::Errorf("prefs: {} changes could not be saved to {} and are lost", committing_.size(),
                path_);
  }
  CloseDatabase();
}

// ---------------------------------------------------------------------------------------------
// Main thread: memory first, then the frame's batch.

void SqlitePrefStore::SetInt(std::string_view key, int value) {
  if (const std::string* stored = table_.SetInt(key, value)) {
    frameBatch_.push_back({stored, PrefKind::Int, value, {}});
  }
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
  if (const std::string* stored = table_.SetString(key, value)) {
    frameBatch_.push_back({stored, PrefKind::String, 0, std::string(value)});
  }
}

void SqlitePrefStore::EndFrame() {
  if (frameBatch_.empty()) return;
  if (db_ == nullptr) {  // memory only: the open already logged why
    frameBatch_.clear();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (handedOver_.empty()) {
      // The usual case: the writer is idle. The swap also hands back the capacity of the
      // batch the writer finished, so a steady game allocates nothing here.
      handedOver_.swap(frameBatch_);
    } else {
      handedOver_.insert(handedOver_.end(), std::make_move_iterator(frameBatch_.begin()),
                         std::make_move_iterator(frameBatch_.end()));
      frameBatch_.clear();
    }
    ++handedFrames_;
  }
  wake_.notify_one();
}

void SqlitePrefStore::Flush() {
  if (db_ == nullptr) return;
  std::unique_lock lock(mutex_);
  const std::uint64_t target = handedFrames_;
  if (committedFrames_.load(std::memory_order_acquire) >= target) return;
  // An attempt that starts after this point covers everything handed over so far.
  const std::uint64_t started = attemptsStarted_;
  flushWanted_ = true;
  wake_.notify_one();
  attemptDone_.wait(lock, [&] {
    return committedFrames_.load(std::memory_order_acquire) >= target ||
           attemptsFinished_ > started;
  });
}

// ---------------------------------------------------------------------------------------------
// Opening: runs on the constructing thread before the writer exists.

void SqlitePrefStore::SetProblem(Message message) {
  problem_ = Translations::English(message);
  problemMessage_ = std::move(message);
}

void SqlitePrefStore::Open() {
  std::string reason;
  if (!CheckPath(reason)) {
    standing_ = Standing::Refused;
    SetProblem(Message::Text("The save file {file} cannot be used: it is {reason}.",
                             {Message::Part("file", path_), Message::Part("reason", reason)}));
    Log::Errorf("prefs: refusing {}: {}; nothing there was read or changed", path_, reason);
    return;
  }
  // Another program's database gets no lock file beside it either: judged read-only first.
  // Not where a lock file is already there (this game's store): a reader beside a running copy
  // would keep that copy from folding its journal away when it closes.
  std::error_code lockEc;
  if (!fs::exists(path_ + ".lock", lockEc) && HasDatabaseHeader(path_) && NonEmptyFile(path_) &&
      CheckOwnLayout(reason) == OpenResult::Foreign) {
    RefuseForeign(reason);
    return;
  }
  std::error_code ec;
  const fs::path folder = fs::path(path_).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);

  // Nothing is read or made before the lock is held: a second copy leaves the store alone.
  std::string lockWhy;
  const StoreLock::Result locked = lock_.Acquire(path_ + ".lock", lockWhy);
  if (locked == StoreLock::Result::HeldElsewhere) {
    standing_ = Standing::HeldByAnotherCopy;
    SetProblem(
        Message::Text("Another copy of the game is already running with the saves at {file}.",
                      {Message::Part("file", path_)}));
    Log::Errorf(
        "prefs: {} is in use by another running copy of the game; nothing was read or "
        "changed",
        path_);
    return;
  }
  if (locked == StoreLock::Result::Unavailable) {
    // No lock, no writing: read what is there, as for any store that cannot be written.
    if (const std::string why = WhyNotWritable(folder); !why.empty()) {
      RunInMemory(fmt::format("its folder {} is not writable ({})", folder.string(), why), why);
    } else {
      RunInMemory(fmt::format("its lock file {}.lock cannot be made ({})", path_, lockWhy),
                  lockWhy);
    }
    return;
  }
  RemoveStaleScratchFiles();

  OpenResult result = OpenOrCreate(reason);
  if (result == OpenResult::NotUsable) {
    std::string moveError;
    asidePath_ = MoveAside(moveError);
    if (asidePath_.empty()) {
      reason = fmt::format(
          "it is not a usable prefs database ({}) and could not be moved aside "
          "({})",
          reason, moveError);
      standing_ = Standing::NotSaving;
      SetProblem(
          Message::Text("Your progress will not be saved this time: the save file is damaged and "
                        "cannot be set aside."));
      Log::Errorf(
          "prefs: {}: {}; running with the prefs in memory, progress will not be saved "
          "this run",
          path_, reason);
      return;
    }
    Log::Errorf("prefs: {} is not a usable prefs database ({}); moved it to {}, starting fresh",
                path_, reason, asidePath_);
    result = OpenOrCreate(reason);
  }
  if (result == OpenResult::Ok) {
    standing_ = Standing::Saving;
    entriesRead_ = table_.size();
    return;
  }
  if (result == OpenResult::Foreign) {
    lock_.Release();
    RefuseForeign(reason);
    return;
  }

  // A folder the game may not write in (a read-only mount, a locked-down home), a full disk, a
  // quota: the saved progress is still worth showing, just not changing.
  std::string brief = reason;  // SQLite's words: "database or disk is full", "disk I/O error"
  if (const std::string why = WhyNotWritable(folder); !why.empty()) {
    reason = fmt::format("its folder {} is not writable ({})", folder.string(), why);
    brief = why;
  } else if (ec) {
    reason = fmt::format("its folder cannot be made ({})", ec.message());
    brief = ec.message();
  } else if (DiskFull(folder)) {
    // SQLite says "disk I/O error" when the full disk stops its shared-memory index.
    reason += "; the disk is full";
    brief = "the disk is full";
  }
  RunInMemory(reason, brief);
}

void SqlitePrefStore::RefuseForeign(const std::string& reason) {
  standing_ = Standing::Refused;
  SetProblem(
      Message::Text("{file} is not a save file of this game ({reason}); it was left as it is.",
                    {Message::Part("file", path_), Message::Part("reason", reason)}));
  Log::Errorf("prefs: refusing {}: {}; it is not this game's prefs database and was left unchanged",
              path_, reason);
}

// Whatever can be read is read; nothing is written this run.
void SqlitePrefStore::RunInMemory(const std::string& reason, const std::string& brief) {
  bool older = false;
  const int loaded = LoadReadOnly(older);
  standing_ = Standing::NotSaving;
  entriesRead_ = loaded > 0 ? static_cast<std::size_t>(loaded) : 0;
  SetProblem(Message::Text(
      "Your progress will not be saved this time: the save file cannot be written ({reason}).",
      {Message::Part("reason", brief)}));
  Log::Errorf(
      "prefs: cannot open {}: {}; running with {} in memory, progress will not be saved this run",
      path_, reason,
      loaded >= 0 ? fmt::format("the saved prefs (entries read: {}{})", loaded,
                                older ? ", without the changes in its journal" : "")
                  : std::string("fresh prefs"));
}

// The path must be a regular file or absent; a link is followed only to a regular file, and
// the store then works on that file (its journals and lock beside it, as SQLite keeps them).
bool SqlitePrefStore::CheckPath(std::string& reason) {
  struct stat link {};
  if (lstat(path_.c_str(), &link) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return true;  // absent: made fresh (or reported)
    reason = std::strerror(errno);
    return false;
  }
  if (S_ISLNK(link.st_mode)) {
    struct stat target {};
    if (stat(path_.c_str(), &target) != 0) {
      reason = fmt::format("a link to nothing ({})", std::strerror(errno));  // not made fresh
      return false;
    }
    if (!S_ISREG(target.st_mode)) {
      reason = "a link to something that is not a regular file";
      return false;
    }
    std::error_code ec;
    const fs::path resolved = fs::canonical(path_, ec);
    if (ec) {
      reason = ec.message();
      return false;
    }
    path_ = resolved.string();
    return true;
  }
  if (S_ISREG(link.st_mode)) return true;
  reason = S_ISDIR(link.st_mode) ? "a folder" : "not a regular file";
  return false;
}

// Scratch files are made only by the lock's holder, so any found now are from a copy that was
// killed while making one: never in use.
void SqlitePrefStore::RemoveStaleScratchFiles() const {
  const fs::path file(path_);
  const std::string prefix = file.filename().string() + ".new";
  std::error_code ec;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) == 0) stale.push_back(it->path());
  }
  for (const fs::path& path : stale) fs::remove(path, ec);
}

SqlitePrefStore::OpenResult SqlitePrefStore::OpenOrCreate(std::string& reason) {
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    if (HasOrphanJournal(path_)) {
      // Someone removed the file and left its journal: it is kept, but away from the new file.
      std::string moveError;
      asidePath_ = MoveAside(moveError);
      if (asidePath_.empty()) {
        reason = "its journal is there without it and could not be moved aside: " + moveError;
        return OpenResult::Unavailable;
      }
      Log::Errorf(
          "prefs: {} is missing but its journal is there; moved the journal to {}-*, "
          "starting fresh",
          path_, asidePath_);
    }
    const OpenResult created = CreateFresh(reason);
    if (created != OpenResult::Ok) return created;
  }
  return TryOpen(reason);
}

// Builds an empty prefs database under a scratch name and renames it into place, so a kill
// at any point leaves either no file or a whole one.
SqlitePrefStore::OpenResult SqlitePrefStore::CreateFresh(std::string& reason) const {
  // Named by the process too: a scratch file is never one another process is making.
  const std::string scratch = path_ + ".new-" + std::to_string(getpid());
  const auto removeScratch = [&scratch] {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(scratch + suffix, ec);
  };
  removeScratch();

  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(scratch.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  const std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
  if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA journal_mode=WAL");
  if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous=FULL");
  if (rc == SQLITE_OK) rc = Exec(db, kCreateTable);
  if (rc == SQLITE_OK) rc = Exec(db, setVersion.c_str());
  if (rc != SQLITE_OK) reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // Closing the only connection folds the journal into the file, syncs it and removes it.
  if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
    rc = SQLITE_ERROR;
    reason = "the new file could not be closed";
  }
  std::error_code ec;
  if (rc == SQLITE_OK) {
    fs::rename(scratch, path_, ec);
    if (ec) reason = ec.message();
  }
  if (rc != SQLITE_OK || ec) {
    removeScratch();
    return OpenResult::Unavailable;
  }
  SyncFolder(fs::path(path_).parent_path());
  return OpenResult::Ok;
}

// A read-only connection reads the file with its journal when SQLite can (it needs the -shm,
// which a full disk or a read-only folder may not give it); otherwise immutable mode reads the
// file alone, without the journal's later changes (olderThanJournal): an older save beats a
// fresh installation. Returns the number of entries read, or -1 when nothing could be.
int SqlitePrefStore::LoadReadOnly(bool& olderThanJournal) {
  olderThanJournal = false;
  if (!NonEmptyFile(path_) || !HasDatabaseHeader(path_)) return -1;
  const bool journal = NonEmptyFile(path_ + "-wal");
  const auto read = [this](const std::string& name, int flags) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string check;
    if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA quick_check", &check);
    PrefTable table;
    int skipped = 0;
    if (rc == SQLITE_OK && check == "ok") rc = ReadRows(db, table, skipped);
    sqlite3_close(db);
    if (rc != SQLITE_DONE) return -1;
    table_ = std::move(table);
    return static_cast<int>(table_.size());
  };
  if (journal) {
    if (const int loaded = read(path_, SQLITE_OPEN_READONLY); loaded >= 0) return loaded;
    olderThanJournal = true;
  }
  return read(FileUri(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

// The game's own file holds the prefs table and nothing else. Read on a read-only connection
// before the store's own opens it, which would switch the journal mode and add the table.
SqlitePrefStore::OpenResult SqlitePrefStore::CheckOwnLayout(std::string& reason) const {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) sqlite3_extended_result_codes(db, 1);
  if (rc == SQLITE_OK) sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_stmt* list = nullptr;
  if (rc == SQLITE_OK) {
    rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name FROM sqlite_schema", -1, &list,
                            nullptr);
  }
  bool hasTable = false;
  std::string other;
  while (rc == SQLITE_OK && (rc = sqlite3_step(list)) == SQLITE_ROW) {
    const auto column = [list](int i) {
      const unsigned char* text = sqlite3_column_text(list, i);
      return std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    };
    if (column(2) != "prefs") {
      if (other.empty()) other = column(0) + " '" + column(1) + "'";
    } else if (column(0) == "table") {
      hasTable = true;
    }
    rc = SQLITE_OK;
  }
  sqlite3_finalize(list);
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  if (rc == SQLITE_OK && hasTable && other.empty()) {
    // The columns too: a table of that name with others is another program's.
    sqlite3_stmt* columns = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, int_value, text_value FROM prefs LIMIT 0", -1,
                           &columns, nullptr) != SQLITE_OK) {
      other = "a prefs table with other columns";
    }
    sqlite3_finalize(columns);
  }
  const std::string error = rc != SQLITE_OK && db != nullptr ? sqlite3_errmsg(db) : "";
  sqlite3_close(db);
  if (rc != SQLITE_OK) {
    reason = error.empty() ? sqlite3_errstr(rc) : error;
    return IsCorruption(rc) ? OpenResult::NotUsable : OpenResult::Unavailable;
  }
  if (!other.empty()) {
    reason = "it holds " + other;
    return OpenResult::Foreign;
  }
  if (!hasTable) {
    reason = "it holds no prefs table";
    return OpenResult::Foreign;
  }
  return OpenResult::Ok;
}

std::string SqlitePrefStore::IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  std::string result;
  if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA integrity_check", &result);
  if (rc != SQLITE_OK) result = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close(db);
  return result;
}

SqlitePrefStore::OpenResult SqlitePrefStore::TryOpen(std::string& reason) {
  // A foreign file is recognised before SQLite opens it: SQLite would otherwise discard a
  // journal lying next to it, and that journal belongs in the aside copy.
  if (!HasDatabaseHeader(path_)) {
    reason = "no SQLite header";
    return OpenResult::NotUsable;
  }
  if (const OpenResult own = CheckOwnLayout(reason); own != OpenResult::Ok) return own;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    CloseDatabase();
    return IsCorruption(rc) ? OpenResult::NotUsable : OpenResult::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Until the file has passed its checks, closing it must not fold the journal into it or
  // delete the journal; both stay as they are for the aside copy.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // SQLite reads the file lazily, so the first statement is where a foreign file shows.
  std::string mode;
  rc = Exec(db_, "PRAGMA journal_mode=WAL", &mode);
  if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA synchronous=FULL");
  std::string check;
  if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    CloseDatabase();
    return IsCorruption(rc) ? OpenResult::NotUsable : OpenResult::Unavailable;
  }
  if (check != "ok") {
    reason = "quick_check: " + check;
    CloseDatabase();
    return OpenResult::NotUsable;
  }
  if (mode != "wal") {
    Log::Warningf("prefs: {} keeps journal mode '{}' (no WAL on this file system)", path_, mode);
  }

  const OpenResult loaded = LoadEntries(reason);
  if (loaded != OpenResult::Ok) {
    CloseDatabase();
    return loaded;
  }
  if (!Prepare("BEGIN IMMEDIATE", &begin_, reason) || !Prepare("COMMIT", &commit_, reason) ||
      !Prepare("ROLLBACK", &rollback_, reason) || !Prepare(kUpsert, &upsert_, reason)) {
    CloseDatabase();
    return OpenResult::Unavailable;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenResult::Ok;
}

SqlitePrefStore::OpenResult SqlitePrefStore::LoadEntries(std::string& reason) {
  std::string version;
  int rc = Exec(db_, "PRAGMA user_version", &version);
  if (rc == SQLITE_OK) rc = Exec(db_, kCreateTable);
  if (rc == SQLITE_OK && version == "0") {
    const std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    rc = Exec(db_, setVersion.c_str());
  }
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return IsCorruption(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::NotUsable
                                                           : OpenResult::Unavailable;
  }

  int skipped = 0;
  rc = ReadRows(db_, table_, skipped);
  if (rc != SQLITE_DONE) {
    reason = sqlite3_errmsg(db_);
    table_ = PrefTable();
    // A prepare error is a table of that name with other columns: not our file.
    return IsCorruption(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::NotUsable
                                                           : OpenResult::Unavailable;
  }
  if (skipped > 0) {
    Log::Warningf("prefs: {} ignored {} entries of unknown kind or out of range", path_, skipped);
  }
  return OpenResult::Ok;
}

bool SqlitePrefStore::Prepare(const char* sql, sqlite3_stmt** statement, std::string& reason) {
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) ==
      SQLITE_OK) {
    return true;
  }
  reason = sqlite3_errmsg(db_);
  return false;
}

void SqlitePrefStore::CloseDatabase() {
  for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string SqlitePrefStore::MoveAside(std::string& error) const {
  const std::string base = path_ + ".corrupt-" + Timestamp();
  std::string aside = base;
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  if (fs::exists(path_, ec)) fs::rename(path_, aside, ec);  // absent: only journals are left
  if (ec) {
    error = ec.message();
    return {};
  }
  // The journal files belong to the file just moved; left behind, SQLite would try them
  // against the fresh one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path_ + suffix, ec)) fs::rename(path_ + suffix, aside + suffix, ec);
  }
  return aside;
}

// ---------------------------------------------------------------------------------------------
// Writer thread.

void SqlitePrefStore::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto ready = [&] {
      return stop_ || !handedOver_.empty() || (flushWanted_ && !committing_.empty());
    };
    if (committing_.empty()) {
      wake_.wait(lock, ready);
    } else {
      wake_.wait_for(lock, kRetryDelay, ready);  // timing out means: retry the failed batch
    }
    if (handedOver_.empty() && (stop_ || committing_.empty())) {
      if (stop_) return;  // a batch that still fails at close is reported by the destructor
      continue;
    }

    if (committing_.empty()) {
      committing_.swap(handedOver_);
    } else {  // a failed batch goes first: its writes are older
      committing_.insert(committing_.end(), std::make_move_iterator(handedOver_.begin()),
                         std::make_move_iterator(handedOver_.end()));
      handedOver_.clear();
    }
    const std::uint64_t through = handedFrames_;
    ++attemptsStarted_;
    flushWanted_ = false;
    lock.unlock();

    std::string error;
    const bool committed = CommitBatch(error);
    const std::size_t count = committing_.size();
    if (committed) {
      if (failedAttempts_ > 0) {
        Log::Infof("prefs: saved {} changes to {} after {} failed attempts", count, path_,
                   failedAttempts_);
        Notices::Dismiss(failureNotice_);
        Notices::Post(Message::Text("Saving works again: your progress is saved."),
                      NoticeSeverity::Info, kRecoveredNoticeSeconds);
      }
      failedAttempts_ = 0;
      committing_.clear();
    } else if (failedAttempts_++ == 0) {
      // One line per run of failures: a full disk would otherwise log every second.
      Log::Errorf("prefs: could not save {} changes to {}: {}; keeping them to retry", count, path_,
                  error);
      failureNotice_ = Notices::Post(
          Message::Text("Your progress cannot be saved right now ({reason}). The game keeps "
                        "trying; quitting now loses what was not saved.",
                        {Message::Part("reason", error)}),
          NoticeSeverity::Error);
    }

    lock.lock();
    if (committed) committedFrames_.store(through, std::memory_order_release);
    ++attemptsFinished_;
    attemptDone_.notify_all();
  }
}

bool SqlitePrefStore::CommitBatch(std::string& error) {
  bool ok = StepOnce(db_, begin_, &error);
  for (auto it = committing_.begin(); ok && it != committing_.end(); ++it) {
    const std::string& key = *it->key;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(it->kind));
    sqlite3_bind_int(upsert_, 3, it->intValue);
    sqlite3_bind_text(upsert_, 4, it->text.data(), static_cast<int>(it->text.size()),
                      SQLITE_STATIC);
    ok = StepOnce(db_, upsert_, &error);
  }
  if (ok) ok = StepOnce(db_, commit_, &error);
  // Some errors (a full disk among them) have already rolled the transaction back.
  if (!ok && sqlite3_get_autocommit(db_) == 0) StepOnce(db_, rollback_);
  sqlite3_clear_bindings(upsert_);  // the bound texts belong to the batch
  return ok;
}

}  // namespace platform
