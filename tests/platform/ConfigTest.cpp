// Config: reading by dotted key, errors that point at the file, line and key, and the
// configuration the game ships with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/BuildVersion.h"
#include "platform/Config.h"
#include "platform/SystemDevice.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

// Returns the message of the ConfigError the action throws. Another exception type passes through
// and fails the test. If nothing is thrown, the failure is recorded and the empty text makes the
// caller's HasSubstr checks fail too.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ConfigError& error) {
    return error.what();
  }
  ADD_FAILURE() << "no ConfigError";
  return {};
}

// Covers the reading rules the other tests build on: a table header and the key below it join into
// one dotted key, inline tables are reached the same way, and an absent key never throws.
TEST(Config, ReadsValuesByDottedKeyAndFallsBackForAbsentOnes) {
  const Config config = Config::Parse(R"(
title = "Shelter"
[links]
privacy = "https://example.org/privacy"
[ads.live]
banner = "unit/banner"
[numbers]
count = 6
ratio = 0.25
whole = 2
enabled = true
names = ["one", "two"]
inline = { id = "x" }
)",
                                      "inline.toml");
  EXPECT_EQ(config.GetString("title"), "Shelter");
  EXPECT_EQ(config.GetString("links.privacy"), "https://example.org/privacy");
  EXPECT_EQ(config.GetString("ads.live.banner"), "unit/banner");
  EXPECT_EQ(config.GetString("numbers.inline.id"), "x");
  EXPECT_EQ(config.GetInt("numbers.count"), 6);
  EXPECT_DOUBLE_EQ(config.GetDouble("numbers.ratio"), 0.25);
  EXPECT_DOUBLE_EQ(config.GetDouble("numbers.whole"), 2.0);  // an integer where a number goes
  EXPECT_TRUE(config.GetBool("numbers.enabled"));
  EXPECT_EQ(config.GetStringList("numbers.names"), (std::vector<std::string>{"one", "two"}));
  // Has answers for tables as well as for values.
  EXPECT_TRUE(config.Has("ads"));
  EXPECT_TRUE(config.Has("ads.live.banner"));

  EXPECT_FALSE(config.Has("links.community_invite"));
  EXPECT_EQ(config.GetString("links.community_invite", "fallback"), "fallback");
  // Without a fallback argument an absent string reads as empty, so a caller cannot tell it from a
  // key set to "" unless it asks Has.
  EXPECT_EQ(config.GetString("ads.live.rewarded_hf"), "");
  EXPECT_EQ(config.GetInt("numbers.missing", 9), 9);
  EXPECT_DOUBLE_EQ(config.GetDouble("numbers.missing", 1.5), 1.5);
  EXPECT_TRUE(config.GetBool("numbers.missing", true));
  EXPECT_TRUE(config.GetStringList("numbers.missing").empty());

  // A default-constructed Config behaves like a file without keys.
  const Config empty;
  EXPECT_FALSE(empty.Has("links.privacy"));
  EXPECT_EQ(empty.GetString("links.privacy", "https://example.org/"), "https://example.org/");
}

struct BadFileCase {
  const char* name;
  const char* text;
  int line;
  const char* key;  // "" when the line assigns no key
};

// The expected key is the full dotted one, although the faulty line holds just its last part:
// `privacy` below [links] has to be reported as links.privacy. The error has to carry the table
// the line belongs to.
const BadFileCase kBadFiles[] = {
    {"UnterminatedString", "[app]\nversion = \"1.2\"\n[links]\nprivacy = \"https://example.org\n",
     4, "links.privacy"},
    {"BadNumber", "[app]\nversion = 1.2.3\n", 2, "app.version"},
    {"MissingValue", "[news]\n\nurl =\n", 3, "news.url"},
    {"DuplicateKey", "[ads.live]\nbanner = \"a\"\nbanner = \"b\"\n", 3, "ads.live.banner"},
    {"DottedKeyAtTop", "app.version = \"1.2\"\napp.package = org.example\n", 2, "app.package"},
    {"BrokenHeader", "[app]\nversion = \"1.2\"\n[links\nprivacy = \"x\"\n", 3, ""},
    // Invalid UTF-8 is reported before the empty header above it (once an uncaught
    // std::out_of_range from naming the key).
    {"EmptyHeaderAboveInvalidText", "[]\nname = \"\xff\"\n", 2, "name"},
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BadFileCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class ConfigBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(ConfigBadFile, ErrorNamesFileLineAndKey) {
  const BadFileCase& c = GetParam();
  const std::string message = ErrorOf([&] { Config::Parse(c.text, "settings/bad.toml"); });
  EXPECT_THAT(message, HasSubstr("settings/bad.toml:" + std::to_string(c.line) + ":"));
  if (c.key[0] != '\0') {
    EXPECT_THAT(message, HasSubstr(std::string("'") + c.key + "'"));
  }
}

// The case names become parts of test names, so each must be unique and made of letters and
// digits, without blanks.
INSTANTIATE_TEST_SUITE_P(Files, ConfigBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Config, AWrongTypedKeyNamesFileLineOfItsValueAndKey) {
  const Config config = Config::Parse(R"([app]
version = 1.2
package = "org.example.shelter"

[ads]
mode = true
[ads.live]
banner = 42
[watchdog]
accounts = [
  "one",
  2,
]
native_class = ["x"]
)",
                                      "wrong.toml");
  struct Case {
    std::function<void()> read;
    const char* where;
    const char* key;
  };
  const Case cases[] = {
      {[&] { config.GetString("app.version"); }, "wrong.toml:2:", "'app.version'"},
      {[&] { config.GetInt("app.package"); }, "wrong.toml:3:", "'app.package'"},
      {[&] { config.GetString("ads.mode"); }, "wrong.toml:6:", "'ads.mode'"},
      {[&] { config.GetDouble("app.package"); }, "wrong.toml:3:", "'app.package'"},
      {[&] { config.GetBool("ads.live.banner"); }, "wrong.toml:8:", "'ads.live.banner'"},
      {[&] { config.GetString("ads.live"); }, "wrong.toml:7:", "'ads.live'"},
      {[&] { config.GetStringList("watchdog.accounts"); },
       "wrong.toml:12:", "'watchdog.accounts[1]'"},
      {[&] { config.GetString("watchdog.native_class"); },
       "wrong.toml:14:", "'watchdog.native_class'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string message = ErrorOf(c.read);
    EXPECT_THAT(message, HasSubstr(c.where));
    EXPECT_THAT(message, HasSubstr(c.key));
  }
}

// The TOML library recurses on dotted keys and on nested values: a text past the bounds is
// refused before it parses, naming the line, and a text just within them still parses.
TEST(Config, TooLargeOrTooDeepIsRefusedBeforeParsing) {
  // Builds a key of the given number of parts: dotted(3) is "a.a.a".
  const auto dotted = [](int parts) {
    std::string key = "a";
    for (int i = 1; i < parts; ++i) key += ".a";
    return key;
  };
  // Wraps the number 1 in the given number of levels: nested(2, '[', ']') is "[[1]]" and nested(2,
  // '{', '}') is "{ a = { a = 1 } }". `close` is used just for arrays; a table's end is written
  // out with its blank.
  const auto nested = [](int depth, char open, char close) {
    std::string value;
    for (int i = 0; i < depth; ++i) value += open == '{' ? "{ a = " : "[";
    value += "1";
    for (int i = 0; i < depth; ++i)
      value += open == '{' ? std::string(" }") : std::string(1, close);
    return value;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* error;  // nullptr: parses
  };
  // The texts are built from the constants, but the expected messages spell out 16 and 1048576.
  // Whoever changes a bound has to change those messages as well.
  const int parts = Config::kMaxKeyParts;
  const int depth = Config::kMaxNesting;
  // Cases at the bounds come in pairs: the deepest allowed text parses, one step more is refused.
  // In "an array over lines" the outer bracket adds the extra level to a value that is at the
  // bound already. In the last case the string's content alone fills the byte limit, and the key
  // and quotes push the text past it.
  const Case cases[] = {
      {"a key of the most parts", dotted(parts) + " = 1\n", nullptr},
      {"a key of one part more", "# fine\n\n" + dotted(parts + 1) + " = 1\n",
       "game.toml:3: a key of more than 16 dotted parts"},
      {"a key of 50,000 parts", dotted(50000) + " = 1\n", "dotted parts"},
      {"a header of one part more", "[" + dotted(parts + 1) + "]\nx = 1\n", "dotted parts"},
      {"an array-of-tables header", "[[" + dotted(parts + 1) + "]]\n", "dotted parts"},
      {"a key in an inline table", "t = { " + dotted(parts + 1) + " = 1 }\n", "dotted parts"},
      {"dots in quotes and values do not count",
       "\"" + dotted(40) + "\" = \"" + dotted(40) + "\"\nv = 1.5\nw = '" + dotted(40) + "'\n",
       nullptr},
      {"dots in a multi-line string do not count", "s = \"\"\"\n" + dotted(40) + "\n\"\"\"\n",
       nullptr},
      {"arrays at the deepest", "x = " + nested(depth, '[', ']') + "\n", nullptr},
      {"arrays one deeper", "x = " + nested(depth + 1, '[', ']') + "\n",
       "game.toml:1: arrays and tables nested more than 16 deep"},
      {"arrays 50,000 deep", "x = " + nested(50000, '[', ']') + "\n", "nested more than"},
      {"an array over lines", "x = [\n" + nested(depth, '[', ']') + "\n]\n", "nested more than"},
      {"inline tables one deeper", "x = " + nested(depth + 1, '{', '}') + "\n", "nested more"},
      {"brackets in strings and comments do not count",
       "x = \"" + std::string(100, '[') + "\" # " + std::string(100, '{') + "\n", nullptr},
      {"over a mebibyte", "x = \"" + std::string(Config::kMaxBytes, 'x') + "\"\n",
       "game.toml: more than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error == nullptr) {
      EXPECT_NO_THROW(Config::Parse(c.text, "game.toml"));
      // Cases that parse are done here; the rest have to throw.
      continue;
    }
    try {
      Config::Parse(c.text, "game.toml");
      ADD_FAILURE() << "parsed";
    } catch (const ConfigError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.error));
    }
  }
}

// The file never ends, so a Load that read everything before measuring would not return. The
// message has no line number, because the size is refused for the text as a whole.
TEST(Config, LoadReadsNoMoreThanTheBoundFromAnEndlessFile) {
  try {
    Config::Load("/dev/zero");
    ADD_FAILURE() << "loaded";
  } catch (const ConfigError& e) {
    EXPECT_THAT(e.what(), HasSubstr("/dev/zero: more than"));
  }
}

// The start's key table is checked through Check: type, range, allowed values, a text check.
TEST(Config, CheckNamesFileLineAndKeyOfTheFirstWrongKey) {
  // After the name and type come the lower and upper limit, the allowed values, the text check and
  // the wording for what is expected. The limits matter for numbers alone: the string, boolean and
  // list keys carry 0 and 0 and still accept their values.
  const std::vector<ConfigKey> keys{
      {"app.version",
       ConfigKey::Type::String,
       0,
       0,
       {},
       [](std::string_view t) { return t == "1.2"; },
       "1.2"},
      {"a.count", ConfigKey::Type::Int, 1, 10, {}, nullptr, {}},
      {"a.rate", ConfigKey::Type::Number, 0, 1, {}, nullptr, {}},
      {"a.side", ConfigKey::Type::String, 0, 0, {"left", "right"}, nullptr, {}},
      {"a.on", ConfigKey::Type::Bool, 0, 0, {}, nullptr, {}},
      {"a.names", ConfigKey::Type::StringList, 0, 0, {}, nullptr, {}},
  };
  struct Case {
    std::string text;
    const char* error;  // nullptr: passes
  };
  // 4294967297 is 2^32 + 1 and would become 1, inside the range 1 to 10, if it were cut to 32 bits
  // before the comparison. TOML also allows nan and inf; nan compares false with both limits, so a
  // test for "below or above" alone would let it through.
  const Case cases[] = {
      {"[a]\ncount = 3\nrate = 0.5\nside = \"left\"\non = true\nnames = [\"x\"]\n", nullptr},
      {"other = 1\n", nullptr},  // absent keys read their fallbacks
      {"app.version = 1.2\n", "g.toml:1: key 'app.version' should be a string, not a floating"},
      {"[app]\nversion = \"1.3\"\n", "g.toml:2: key 'app.version' is \"1.3\", should be 1.2"},
      {"[a]\n\ncount = 11\n", "g.toml:3: key 'a.count' is 11, should be 1 to 10"},
      {"[a]\ncount = 4294967297\n", "key 'a.count' is 4294967297"},
      {"[a]\nrate = nan\n", "key 'a.rate' is nan, should be 0 to 1"},
      {"[a]\nrate = -inf\n", "key 'a.rate' is -inf"},
      {"[a]\nside = \"up\"\n", "key 'a.side' is \"up\", should be one of: left, right"},
      {"[a]\non = \"yes\"\n", "key 'a.on' should be a boolean, not a string"},
      {"[a]\nnames = [1]\n", "key 'a.names[0]' should be a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing stays outside the try block: these texts are valid TOML, and the error under test
    // has to come from Check.
    const Config config = Config::Parse(c.text, "g.toml");
    if (c.error == nullptr) {
      EXPECT_NO_THROW(config.Check(keys));
      continue;
    }
    try {
      config.Check(keys);
      ADD_FAILURE() << "passed";
    } catch (const ConfigError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.error));
    }
  }
  // Keys missing from the table are listed with their lines and not thrown as errors. The known
  // a.count is left out, and an inline table is followed down to its value, so `x = { y = 1 }`
  // below [b] is listed as b.x.y.
  const Config typo = Config::Parse("[a]\ncount = 2\ncuont = 3\n[b]\nx = { y = 1 }\n", "g.toml");
  EXPECT_EQ(typo.UnknownKeys(keys),
            (std::vector<std::pair<std::string, int>>{{"a.cuont", 3}, {"b.x.y", 5}}));
}

TEST(Config, LoadNamesTheFileItCouldNotReadOrParse) {
  testing::TestDir dir;
  const std::string missing = dir.File("missing.toml");
  EXPECT_THAT(ErrorOf([&] { Config::Load(missing); }), HasSubstr(missing));

  const std::string bad = dir.File("bad.toml");
  // The value is missing on the second line, so the path has to be followed by ":2:".
  testing::WriteFile(bad, "[links]\nprivacy = \n");
  EXPECT_THAT(ErrorOf([&] { Config::Load(bad); }), HasSubstr(bad + ":2:"));

  // The same path now holds a valid file, so Load has to read it anew. name() gives back the path
  // it was loaded from.
  testing::WriteFile(bad, "[links]\nprivacy = \"https://example.org/p\"\n");
  const Config good = Config::Load(bad);
  EXPECT_EQ(good.name(), bad);
  EXPECT_EQ(good.GetString("links.privacy"), "https://example.org/p");
}

// ---------------------------------------------------------------------------------------------
// The shipped file.

class ShippedConfig : public ::testing::Test {
 protected:
  // gtest makes a new fixture for each test, so the file is loaded anew each time. If it cannot be
  // read or parsed, the constructor throws and the test fails before its body runs.
  // SHELTER_SOURCE_DIR has to be a string literal, since it is joined to the path by adjacency.
  Config config_ = Config::Load(SHELTER_SOURCE_DIR "/assets/config/shelter.toml");
};

TEST_F(ShippedConfig, HoldsEveryIdAsANonEmptyString) {
  const char* keys[] = {
      "app.package",
      "ads.mode",
      "ads.banner_position",
      "ads.live.interstitial_lf",
      "ads.live.interstitial_mf",
      "ads.live.interstitial_hf",
      "ads.live.banner",
      "ads.live.medium_rectangle_lf",
      "ads.live.medium_rectangle_mf",
      "ads.live.medium_rectangle_hf",
      "ads.live.rewarded_lf",
      "ads.live.rewarded_mf",
      "ads.live.rewarded_hf",
      "ads.test.interstitial",
      "ads.test.banner",
      "ads.test.medium_rectangle",
      "ads.test.rewarded",
      "video_ads.game_id",
      "video_ads.test_game_id_android",
      "video_ads.test_game_id_ios",
      "video_ads.unit_android",
      "video_ads.unit_ios",
      "watchdog.native_class",
      "watchdog.store_alias",
  };
  std::set<std::string> unitIds;
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    // An absent key reads as "", so this one check covers both a missing id and an empty one. A
    // value that is not a string throws.
    EXPECT_NE(config_.GetString(key), "");
    const std::string name = key;
    // rfind with position 0 looks at the start alone, so this asks whether the name begins with
    // the prefix. Live and test units share one set: an id used in both groups fails just like one
    // used twice within a group.
    if (name.rfind("ads.live.", 0) == 0 || name.rfind("ads.test.", 0) == 0) {
      EXPECT_TRUE(unitIds.insert(config_.GetString(key)).second) << "unit id used twice";
    }
  }
  EXPECT_TRUE(config_.GetString("ads.mode") == "test" || config_.GetString("ads.mode") == "live");
  const std::set<std::string> positions = {"TopCenter",    "TopLeft",    "TopRight",
                                           "BottomCenter", "BottomLeft", "BottomRight"};
  EXPECT_TRUE(positions.count(config_.GetString("ads.banner_position")));
}

TEST_F(ShippedConfig, EveryAddressIsOneTheDeviceWillOpen) {
  const std::string addresses[] = {
      config_.GetString("links.store_details") + config_.GetString("app.package"),
      config_.GetString("links.developer_page"),
      config_.GetString("links.privacy"),
      config_.GetString("links.community_invite"),
      config_.GetString("links.button_default"),
  };
  for (const std::string& address : addresses) {
    // An empty reason means the device would open the address; otherwise the reason appears in the
    // failure.
    EXPECT_EQ(SystemDevice::RefusalReason(address), "") << address;
    EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
  }
}

TEST_F(ShippedConfig, VersionIsADecimalNumberAndTheWatchdogListHasSixNames) {
  // The menus show the build's version: the shipped configuration names none of its own.
  EXPECT_FALSE(config_.Has("app.version"));
  const std::string version = platform::BuildVersion();
  std::size_t used = 0;
  // stod stops at the first character it cannot use and reports how many it took. For "1.2.3" it
  // would return 1.2 with 3 of 5 characters used, so the length is compared as well.
  EXPECT_GT(std::stod(version, &used), 0.0);
  EXPECT_EQ(used, version.size()) << version;

  const std::vector<std::string> accounts = config_.GetStringList("watchdog.accounts");
  EXPECT_EQ(accounts.size(), 6u);
  // A set drops duplicates, so equal sizes mean that no account is listed twice.
  EXPECT_EQ(std::set<std::string>(accounts.begin(), accounts.end()).size(), accounts.size());
  const std::string alias = config_.GetString("watchdog.store_alias");
  EXPECT_EQ(std::count(accounts.begin(), accounts.end(), alias), 0)
      << "a development build must not start the watchdog";
}

}  // namespace
}  // namespace platform
