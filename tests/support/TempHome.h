// TempHome: a folder of a run's own (data, state, prefs, output) under the system's temporary
// folder, made empty when created and gone afterwards. Tests that start the game program give
// it this folder as its home, so no run sees another's files or the user's.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class TempHome {
 public:
  // "shelter-KIND-PID-NAME"; NAME is the running test's own name when left out.
  explicit TempHome(const std::string& kind, std::string name = CurrentTestName())
      : path_(std::filesystem::temp_directory_path() /
              ("shelter-" + kind + "-" + std::to_string(getpid()) + "-" + name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  ~TempHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  static std::string CurrentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test != nullptr ? test->name() : "run";
  }

  std::filesystem::path path_;
};
