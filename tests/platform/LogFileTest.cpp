// The log file: capped and rotated, so a long run (a soak, a flood of warnings) never fills the
// user's disk, and the newest lines are always in shelter.log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestDir.h"
#include "platform/Log.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TestDir;

TEST(LogFile, GrowsToItsCapThenRotatesKeepingTheNewestLines) {
  TestDir dir;
  const std::string path = dir.File("state/shelter.log");
  constexpr std::size_t kCap = 64 * 1024;
  ASSERT_TRUE(Log::OpenFile(path, kCap, 2));
  Log::SetConsole(false);
  const std::string padding(200, 'x');
  for (int i = 0; i < 5000; ++i) Log::Warningf("line {} {}", i, padding);  // about 1.1 MB
  Log::Info("the last line");
  Log::CloseFiles();
  Log::SetConsole(true);

  std::uintmax_t total = 0;
  for (const char* name : {"shelter.log", "shelter.1.log", "shelter.2.log"}) {
    const std::string file = dir.File(std::string("state/") + name);
    ASSERT_TRUE(std::filesystem::exists(file)) << name;
    EXPECT_LE(std::filesystem::file_size(file), kCap) << name;
    total += std::filesystem::file_size(file);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("state/shelter.3.log")));
  EXPECT_LE(total, 3 * kCap);
  const std::string newest = ReadFile(path);
  EXPECT_NE(newest.find("the last line"), std::string::npos);
  EXPECT_NE(newest.find("line 4999 "), std::string::npos);
  EXPECT_EQ(ReadFile(dir.File("state/shelter.2.log")).find("line 0 "), std::string::npos);
}

}  // namespace
}  // namespace platform
