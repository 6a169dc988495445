// Every committed fuzz input, and every input that once crashed, through the fuzz entry
// points, built with the game's own compiler (and sanitizers, under the asan preset).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;  // the folder under tests/fuzz/corpus and tests/fuzz/regressions
  int (*entry)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {
    {"config", fuzz::FuzzConfig},       {"script", fuzz::FuzzScript}, {"date", fuzz::FuzzDate},
    {"analytics", fuzz::FuzzAnalytics}, {"model", fuzz::FuzzModel},
};

void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

struct PropertyFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Throw(const char* what, const char* file, int line) {
  throw PropertyFailed(std::string(file) + ":" + std::to_string(line) + ": " + what);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

// Runs each file; a broken property is reported with the file that broke it.
int RunAll(const Target& target, const std::vector<fs::path>& files) {
  fuzz::SetFailHandler(Throw);
  int ran = 0;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const PropertyFailed& failed) {
      ADD_FAILURE() << target.name << " on " << file << ": " << failed.what();
    } catch (const std::exception& escaped) {
      // The fuzzer aborts on it; here the other inputs still run.
      ADD_FAILURE() << target.name << " on " << file << ": threw " << escaped.what();
    }
    ++ran;
  }
  fuzz::SetFailHandler(nullptr);
  return ran;
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryCorpusInputHoldsItsProperties) {
  const fs::path folder = fs::path(SHELTER_SOURCE_DIR) / "tests/fuzz/corpus" / GetParam().name;
  // An empty or missing corpus would pass while testing nothing.
  EXPECT_GT(RunAll(GetParam(), FilesIn(folder)), 0) << "no corpus in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzCorpus, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// The inputs that once crashed or broke a property, kept out of the minimised corpus (they
// may add no coverage) so that no merge drops them.
TEST(FuzzRegressions, EveryInputThatOnceFailedNowHolds) {
  int ran = 0;
  for (const Target& target : kTargets) {
    ran += RunAll(target,
                  FilesIn(fs::path(SHELTER_SOURCE_DIR) / "tests/fuzz/regressions" / target.name));
  }
  EXPECT_GT(ran, 0) << "no inputs in tests/fuzz/regressions";
}

}  // namespace
