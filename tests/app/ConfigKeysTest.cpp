// The start's table of configuration keys against the shipped file: every key the file sets is
// one the game reads and passes its check, and each kind of wrong value names file, line and
// key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ConfigKeys.h"
#include "platform/Config.h"
#include "platform/Log.h"

namespace {

using ::testing::HasSubstr;

std::string ShippedText() {
  std::ifstream file(std::string(SHELTER_SOURCE_DIR) + "/assets/config/shelter.toml");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ConfigKeys, TheShippedFilePassesAndSetsOnlyKeysTheGameReads) {
  const platform::Config shipped = platform::Config::Parse(ShippedText(), "shelter.toml");
  platform::LogCapture log;
  EXPECT_NO_THROW(shelter::ConfigKeys::Check(shipped));
  EXPECT_EQ(log.lines().size(), 0u) << log.lines()[0].text;
  EXPECT_TRUE(shipped.UnknownKeys(shelter::ConfigKeys::All()).empty());
}

TEST(ConfigKeys, AWrongValueInTheShippedFileNamesItsLineAndKey) {
  struct Case {
    std::string from;  // a line of the shipped file
    std::string to;
    std::string error;
  };
  const std::string package = "package = \"org.example.shelter\"";
  const Case cases[] = {
      // The shipped file leaves the version to the build; these lines put one in before the
      // package, so the line found is the version's own.
      {package, "version = 1.2\n" + package, "key 'app.version' should be a string"},
      {package, "version = \"1.2 beta\"\n" + package, "key 'app.version' is \"1.2 beta\""},
      {"ad_test_panel = false", "ad_test_panel = \"yes\"", "key 'developer.ad_test_panel'"},
      {"latency_ms = 400", "latency_ms = 99", "key 'ads.simulated.latency_ms' is 99"},
      {"fill_rate = 0.0", "fill_rate = 1.5", "key 'ads.simulated.fill_rate' is 1.5"},
      {"seed = 2", "seed = -1", "key 'video_ads.simulated.seed' is -1"},
      {"countdown_seconds = 5", "countdown_seconds = inf", "countdown_seconds' is inf"},
      {"banner_position = \"TopCenter\"", "banner_position = \"Top\"", "should be one of"},
      {"dependency_status = \"available\"", "dependency_status = \"fine\"", "should be one of"},
      {"write_file = true", "write_file = 1", "key 'analytics.write_file' should be a boolean"},
      {"url = \"\"", "url = [\"x\"]", "key 'news.url'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = ShippedText();
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
    const platform::Config config = platform::Config::Parse(text, "shelter.toml");
    try {
      shelter::ConfigKeys::Check(config);
      ADD_FAILURE() << "passed";
    } catch (const platform::ConfigError& e) {
      EXPECT_THAT(e.what(), HasSubstr("shelter.toml:" + std::to_string(line) + ": "));
      EXPECT_THAT(e.what(), HasSubstr(c.error));
    }
  }
}

TEST(ConfigKeys, AKeyTheGameDoesNotReadIsOneWarningNamingIt) {
  const platform::Config config =
      platform::Config::Parse("[developer]\nad_tset_panel = true\n", "mine.toml");
  platform::LogCapture log;
  shelter::ConfigKeys::Check(config);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0].text, HasSubstr("mine.toml:2: key 'developer.ad_tset_panel'"));
}

}  // namespace

// A desktop has no ad network: the shipped simulated networks never fill, so nothing ad-like is
// shown in play; the developer's file is the same but fills, for the ad formats and test panel.
TEST(ConfigKeys, TheShippedNetworksNeverFillAndTheDevelopersFileDoes) {
  const platform::Config shipped = platform::Config::Parse(ShippedText(), "shelter.toml");
  EXPECT_EQ(shipped.GetDouble("ads.simulated.fill_rate", -1.0), 0.0);
  EXPECT_EQ(shipped.GetDouble("video_ads.simulated.fill_rate", -1.0), 0.0);
  const platform::Config developer =
      platform::Config::Load(SHELTER_SOURCE_DIR "/assets/config/developer-ads.toml");
  EXPECT_NO_THROW(shelter::ConfigKeys::Check(developer));
  EXPECT_EQ(developer.GetDouble("ads.simulated.fill_rate", -1.0), 1.0);
  EXPECT_EQ(developer.GetDouble("video_ads.simulated.fill_rate", -1.0), 1.0);
}
