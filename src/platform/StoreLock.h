// StoreLock: one running game per prefs store - an advisory lock (flock) on a lock file beside
// the store, held from the store's opening until it closes.
//
// Owns: the lock file's descriptor (<store>.lock, created 0644 if absent, never deleted: a
// deleted lock file would let two copies lock two different files of one name).
// Depends on: POSIX flock.
// Never: waits. A lock another process (or another open store in this one) holds is reported
// at once, so a second copy can say so and stop instead of hanging.
// Design decision: flock on a separate file instead of SQLite's own locks: SQLite's locks last
// only while a transaction runs, so two copies would each load the store and then overwrite
// each other's writes. The kernel drops the lock when the process dies, so a crash or SIGKILL
// never leaves a stale lock.
#pragma once

#include <string>

namespace platform {

class StoreLock {
 public:
  enum class Result {
    Held,           // this process holds the lock
    HeldElsewhere,  // another running copy holds it
    Unavailable,    // no lock file could be made or opened (a read-only folder): nobody can save
  };

  StoreLock() = default;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Tries once to take the lock on `path` (the lock file itself); `why` says why not.
  Result Acquire(const std::string& path, std::string& why);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
