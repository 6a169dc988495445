/*
 * Turns a path into the reason it cannot be read, or an empty string, without opening it.
 */
#include "app/ScriptFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace shelter {

std::string ScriptFile::Problem(const std::string& path) {
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) {
    struct stat link {};
    // stat follows links and lstat does not, so success here means the link's target could not be
    // reached.
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return "a link to nothing";
    return std::string("not readable (") + std::strerror(errno) + ")";
  }
  if (S_ISDIR(target.st_mode)) return "a folder, not a file";
  if (!S_ISREG(target.st_mode)) return "not a regular file";
  if (access(path.c_str(), R_OK) != 0) {
    return std::string("not readable (") + std::strerror(errno) + ")";
  }
  return {};
}

}  // namespace shelter
