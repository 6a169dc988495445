#include "platform/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

StoreLock::~StoreLock() { Release(); }

StoreLock::Result StoreLock::Acquire(const std::string& path, std::string& why) {
  Release();
  // O_NOFOLLOW: a link planted under the lock file's name is not followed anywhere.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    // A read-only folder may still hold the lock file of a copy that runs there.
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return Result::Unavailable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
      why = "another copy of the game holds it";
      return Result::HeldElsewhere;
    }
    why = std::strerror(error);
    return Result::Unavailable;
  }
  fd_ = fd;
  return Result::Held;
}

void StoreLock::Release() {
  if (fd_ < 0) return;
  close(fd_);  // closing the last descriptor of the open file drops the lock
  fd_ = -1;
}

}  // namespace platform
