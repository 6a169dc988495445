/*
 * A failed property goes to the handler first; with none set, it is printed to stderr and the
 * process aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace fuzz {
namespace {
FailHandler handler = nullptr;
}

void SetFailHandler(FailHandler h) { handler = h; }

void Fail(const char* what, const char* file, int line) {
  if (handler != nullptr) handler(what, file, line);
  std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz
