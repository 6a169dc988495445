// Analytics: the JSON-lines file of custom events, and the simulated dependency check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "EventLog.h"
#include "TestDir.h"
#include "platform/Config.h"
#include "platform/JsonlAnalyticsService.h"
#include "platform/Log.h"
#include "platform/SimulatedAnalyticsDependencyCheck.h"

namespace platform {
namespace {

using testing::TestDir;

// "2024-05-01T12:00:00.250Z": UTC with milliseconds.
bool IsUtcTime(const std::string& text) {
  // In the pattern a 'd' stands for any digit and every other character for itself. Only the shape
  // is checked, so a month of 99 would pass.
  const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
  // Equal lengths are needed first, because the loop indexes both strings with the same position.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // The cast matters: isdigit is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    const bool ok = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                    : text[i] == shape[i];
    if (!ok) return false;
  }
  return true;
}

// Parses each line on its own, so an event spread over two lines throws here and fails the test
// instead of being counted.
std::vector<nlohmann::json> Lines(const std::string& path) {
  std::istringstream text(testing::ReadFile(path));
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(JsonlAnalytics, WritesOneLinePerEventAndAppendsAcrossRuns) {
  TestDir dir;
  const std::string path = dir.File("state/shelter/analytics.jsonl");  // folders made on demand
  {
    // The inner scopes end one service before the next opens the same path, standing in for two
    // runs of the program.
    JsonlAnalyticsService service(path);
    service.LogEvent("Game_Start: 0");
    service.LogEvent("Restart : -3");
  }
  {
    JsonlAnalyticsService service(path);
    // The newline must come out escaped, or this event would break the one-line rule. The byte
    // \xff cannot appear in valid UTF-8 and is read back as U+FFFD, the bytes EF BF BD.
    service.LogEvent("Say \"hi\"\n\xff");  // quotes, a newline and a byte that is not UTF-8
  }
  const std::vector<nlohmann::json> lines = Lines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "Game_Start: 0");
  EXPECT_EQ(lines[1]["event"], "Restart : -3");
  EXPECT_EQ(lines[2]["event"], "Say \"hi\"\n\xEF\xBF\xBD");
  for (const nlohmann::json& line : lines) {
    EXPECT_TRUE(IsUtcTime(line["time"].get<std::string>())) << line.dump();
    // Exactly two members, event and time, so a new field has to be added here as well.
    EXPECT_EQ(line.size(), 2u);
  }
}

TEST(JsonlAnalytics, ARunWithoutEventsLeavesNoFileAndAnUnwritableOneLogsOnce) {
  // Created and destroyed without an event: construction alone must not create the file.
  TestDir dir;
  { JsonlAnalyticsService quiet(dir.File("analytics.jsonl")); }
  EXPECT_FALSE(std::filesystem::exists(dir.File("analytics.jsonl")));

  // An ordinary file takes the folder's name, so the folder cannot be made and every write fails.
  testing::WriteFile(dir.File("blocker"), "a file where a folder should be");
  LogCapture log;
  JsonlAnalyticsService service(dir.File("blocker/analytics.jsonl"));
  service.LogEvent("Home : 1");
  service.LogEvent("Home : 2");
  // Two events fail but one error is logged, and neither call throws into the caller.
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("blocker/analytics.jsonl"));
}

TEST(JsonlAnalytics, DefaultsToTheUsersStateFolder) {
  EXPECT_THAT(JsonlAnalyticsService::DefaultPath(),
              ::testing::EndsWith("/shelter/analytics.jsonl"));
}

// One configuration text with the status it must give and the number of errors that reading it may
// log.
struct StatusCase {
  const char* name;
  const char* toml;
  DependencyStatus expected;
  int errors;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class DependencyStatusFromConfig : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DependencyStatusFromConfig, ReadsTheConfiguredStatus) {
  const StatusCase& c = GetParam();
  LogCapture log;
  EXPECT_EQ(SimulatedAnalyticsDependencyCheck::StatusFromConfig(Config::Parse(c.toml, "t.toml")),
            c.expected);
  EXPECT_EQ(log.ErrorCount(), c.errors);
}

// An absent key means Available and logs nothing. A value that is not recognised, such as "fine",
// gives Invalid and one error.
INSTANTIATE_TEST_SUITE_P(
    Cases, DependencyStatusFromConfig,
    ::testing::Values(StatusCase{"Absent", "", DependencyStatus::Available, 0},
                      StatusCase{"Available", "[analytics]\ndependency_status = \"available\"",
                                 DependencyStatus::Available, 0},
                      StatusCase{"Missing", "[analytics]\ndependency_status = \"missing\"",
                                 DependencyStatus::Missing, 0},
                      StatusCase{"UpdateRequired",
                                 "[analytics]\ndependency_status = \"update_required\"",
                                 DependencyStatus::UpdateRequired, 0},
                      StatusCase{"Unknown", "[analytics]\ndependency_status = \"fine\"",
                                 DependencyStatus::Invalid, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedAnalyticsDependencyCheck, CompletesOnAWorkerThreadWithItsStatus) {
  // Declared before the check so that it is destroyed after it; the callback holds a reference to
  // this log and runs on another thread.
  testing::EventLog log;
  SimulatedAnalyticsDependencyCheck check(DependencyStatus::Disabled);
  check.CheckAndFixDependenciesAsync(
      [&log](DependencyStatus status) { log.Add(std::string(ToString(status))); });
  // Waits for the callback before the events are read, and stops the test if it never arrives.
  ASSERT_TRUE(log.WaitFor(1));
  EXPECT_EQ(log.events(), std::vector<std::string>{"Disabled"});
  EXPECT_TRUE(log.NoneOnThisThread());
  // Repeated calls must hand out the same instance.
  EXPECT_EQ(check.DefaultInstance(), check.DefaultInstance());
}

}  // namespace
}  // namespace platform
