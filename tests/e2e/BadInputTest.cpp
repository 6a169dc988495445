// Stored values and configured addresses that are out of range, foreign or hostile, met by the
// built scenes on a real prefs database: the game keeps running, does what its rules say for
// such a value, and every other key the player had is still in the file afterwards.
// (The news server and the ad networks have their own tables, next to their components.)
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/SceneWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "office/DailyRewards.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"
#include "platform/TestDir.h"
#include "scenes/levels/LevelCatalog.h"

namespace {

using shelter::e2e::SceneWorld;

// What the player had before the bad value was met; none of it may go missing.
const std::vector<std::pair<std::string, int>> kOtherInts{{"Cash", 1234},
                                                          {"Diamonds", 56},
                                                          {"UnlockStatus", 3},
                                                          {"Next_Reward_Index", 3},
                                                          {"CanShowPathways", 1}};
const std::pair<std::string, std::string> kOtherText{"PlayerNote", "kept"};

// A scene world on a prefs database in a folder of its own, which a test can close and open
// again to see what reached the disk.
class BadInputTest : public ::testing::Test {
 protected:
  BadInputTest() { OpenStore(); }
  ~BadInputTest() override {
    scenes.reset();
    store.reset();
  }

  void OpenStore() {
    scenes.reset();
    store.reset();
    store = std::make_unique<platform::SqlitePrefStore>(dir.File("prefs.db"));
    ASSERT_TRUE(store->persistent());
    scenes = std::make_unique<SceneWorld>();
    scenes->world.SetPrefs(*store);
    scenes->world.SetClock(clock);
    scenes->world.SetCulture(culture);
  }
  platform::PrefStore& prefs() { return *store; }

  void StoreOtherKeys() {
    for (const auto& [key, value] : kOtherInts) prefs().SetInt(key, value);
    prefs().SetString(kOtherText.first, kOtherText.second);
  }
  // Closes the database and opens it again: the other keys must have survived, `except` the
  // ones the case itself changes.
  void ExpectOtherKeysOnDisk(const std::vector<std::string>& except = {}) {
    OpenStore();
    for (const auto& [key, value] : kOtherInts) {
      if (std::find(except.begin(), except.end(), key) != except.end()) continue;
      EXPECT_EQ(prefs().GetInt(key), value) << key;
    }
    EXPECT_EQ(prefs().GetString(kOtherText.first), kOtherText.second);
  }

  bool Shown(const std::string& path) { return scenes->At(path).activeInHierarchy(); }

  // Taps `path`, which must take the tap itself (or its label or face).
  void TapOn(const std::string& path) {
    const std::string target = path.substr(path.rfind('/') + 1);
    const std::string hit = scenes->Tap(path);
    ASSERT_TRUE(hit == target || hit == "Label" || hit == "Face") << path << " hit " << hit;
  }

  platform::testing::TestDir dir;
  platform::ManualClock clock{platform::LocalDateTime::FromParts(2026, 12, 23, 9, 0, 0)};
  platform::Culture culture = platform::Culture::FromName("en-US");
  std::unique_ptr<platform::SqlitePrefStore> store;
  std::unique_ptr<SceneWorld> scenes;
  platform::LogCapture logs;
};

// ---------------------------------------------------------------------------------------------
// "Levels" outside 0..10.

struct LevelCase {
  int stored;
  int unlockAfterCompletion;  // "Unlock" once the level is completed
  bool nextReplays;           // Next plays another level (else back to the menu)
  int levelsAfterNext;
};

class StoredLevelTest : public BadInputTest, public ::testing::WithParamInterface<LevelCase> {};

// The play scene opens at the stored level: with no entry for it, the level handler stops with
// one error line, no level's content is shown and the objective keeps the scene's (empty) text;
// the scene still runs. Completing it and pressing Next follow the level arithmetic, which
// never steps past the largest level number.
TEST_P(StoredLevelTest, ThePlaySceneRunsWithoutALevelAndNextFollowsTheArithmetic) {
  const LevelCase c = GetParam();
  StoreOtherKeys();
  prefs().SetInt("Levels", c.stored);
  scenes->Open("GameplayScene");
  scenes->Step(120);

  EXPECT_GE(logs.Count("out of range"), 1) << "the missing table entry is named";
  for (int level = 0; level < shelter::LevelCatalog::kCount; ++level) {
    EXPECT_FALSE(Shown("Levels/Level" + std::to_string(level))) << level;
  }
  ASSERT_TRUE(shelter::GameManager::instance);
  EXPECT_EQ(shelter::GameManager::instance->Dialoughtext->text, "");
  EXPECT_EQ(shelter::GameManager::instance->no, c.stored);

  shelter::GameManager::instance->Complete();
  EXPECT_EQ(prefs().GetInt("Unlock"), c.unlockAfterCompletion);
  shelter::GameManager::instance->Next();
  EXPECT_EQ(prefs().GetInt("Levels"), c.levelsAfterNext);
  scenes->Step(620);  // the loading screen's ten seconds
  EXPECT_EQ(scenes->world.activeScene().name(), c.nextReplays ? "GameplayScene" : "MainMenu");
  if (c.nextReplays) {
    EXPECT_TRUE(Shown("Levels/Level" + std::to_string(c.levelsAfterNext)));
  }

  ExpectOtherKeysOnDisk();
  EXPECT_EQ(prefs().GetInt("Levels"), c.levelsAfterNext);
  EXPECT_EQ(prefs().GetInt("Unlock"), c.unlockAfterCompletion);
}

// The first level past the catalogue's last.
constexpr int kPastLast = shelter::LevelCatalog::kCount;

INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredLevelTest,
                         ::testing::Values(LevelCase{-1, 0, true, 0},
                                           LevelCase{kPastLast, kPastLast + 1, false, kPastLast},
                                           LevelCase{INT_MAX, INT_MAX, false, INT_MAX}));

// The menu's level screen goes by "UnlockStatus" alone; a level button overwrites whatever
// "Levels" held.
TEST_F(BadInputTest, TheLevelScreenIgnoresABadStoredLevelAndAButtonReplacesIt) {
  for (const int stored : {-1, shelter::LevelCatalog::kCount, INT_MAX}) {
    SCOPED_TRACE(stored);
    StoreOtherKeys();
    prefs().SetInt("AcceptP", 1);
    prefs().SetInt("Levels", stored);
    scenes->Open("MainMenu");
    scenes->At("Menu/MainPanel/RewardsPanel").SetActive(false);  // not in the way
    TapOn("Menu/MainPanel/Play");
    TapOn("Menu/SelectionPanel/Dog");
    ASSERT_TRUE(Shown("Menu/LevelsPanel"));
    for (int level = 0; level < shelter::LevelCatalog::kCount; ++level) {
      const auto& button = *scenes->At("Menu/LevelsPanel/Level" + std::to_string(level))
                                .GetComponent<engine::Button>();
      EXPECT_EQ(button.interactable, level <= 3) << level;  // "UnlockStatus" 3
    }
    EXPECT_EQ(prefs().GetInt("Levels"), stored);
    TapOn("Menu/LevelsPanel/Level2");
    EXPECT_EQ(prefs().GetInt("Levels"), 2);
    ExpectOtherKeysOnDisk();
    EXPECT_EQ(prefs().GetInt("Levels"), 2);
  }
}

// ---------------------------------------------------------------------------------------------
// "AcceptP" other than 1.

TEST_F(BadInputTest, ConsentOtherThanOneIsAskedAgainUntilAccepted) {
  for (const int stored : {2, -1, INT_MAX}) {
    SCOPED_TRACE(stored);
    StoreOtherKeys();
    prefs().SetInt("AcceptP", stored);
    scenes->Open("MainMenu");
    EXPECT_TRUE(Shown("Menu/PrivacyPanel"));
    EXPECT_FALSE(Shown("Menu/MainPanel"));
    EXPECT_EQ(prefs().GetInt("AcceptP"), stored) << "asking changes nothing";
    TapOn("Menu/PrivacyPanel/Box/Accept");
    EXPECT_FALSE(Shown("Menu/PrivacyPanel"));
    EXPECT_TRUE(Shown("Menu/MainPanel"));
    ExpectOtherKeysOnDisk();
    EXPECT_EQ(prefs().GetInt("AcceptP"), 1);
  }
}

// ---------------------------------------------------------------------------------------------
// The daily rewards' stored dates in another culture's form, or no date at all.

TEST_F(BadInputTest, StoredRewardDatesThatAreNotThisCulturesCountAsAbsent) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"day before month (de-DE)", "23.12.2026 08:00:00"},
      {"day before month (en-GB)", "23/12/2026 08:00:00"},
      {"Arabic-Indic digits",
       "\u0661\u0662/\u0662\u0663/\u0662\u0660\u0662\u0666 "
       "\u0668:\u0660\u0660:\u0660\u0660 AM"},
      {"a month name", "23 Dez. 2026, 08:00:00"},
      {"two-digit year", "12/23/26 8:00:00 AM"},
      {"a far year", "12/23/999999999999 8:00:00 AM"},
      {"a trailing blank", "12/23/2026 8:00:00 AM "},
      {"words", "yesterday"},
      {"bytes that are not UTF-8", "\xff\xfe\x80 \xc3"},
      {"a control character", "12/23/2026\n8:00:00 AM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    logs.Clear();
    StoreOtherKeys();
    prefs().SetString("Reward_Claim_Datetime", c.text);  // an hour ago, had it been readable
    prefs().SetString("NextReward_Datetime", c.text);
    prefs().SetString("Reward_Datetime_Culture", "en-US");  // the form the texts claim to be in
    scenes->Open("MainMenu");
    scenes->Step(130);  // a readiness check more
    ASSERT_TRUE(shelter::DailyRewards::instance);
    const shelter::DailyRewards& calendar = *shelter::DailyRewards::instance;
    EXPECT_TRUE(calendar.isRewardReady);
    EXPECT_TRUE(calendar.claimButton->activeSelf());
    EXPECT_TRUE(calendar.rewardsCanvas->activeSelf());
    EXPECT_EQ(calendar.Timer->text, "") << "no countdown to an unknown time";
    EXPECT_EQ(logs.Count("DailyRewards: the stored date"), 2) << "each key's text logged once";
    EXPECT_EQ(prefs().GetInt("Cash"), 1234) << "reading pays nothing";

    shelter::DailyRewards::instance->ClaimReward();  // day 4 of the week: 250 cash
    EXPECT_EQ(prefs().GetString("Reward_Claim_Datetime"), "12/23/2026 9:00:00 AM");
    EXPECT_EQ(prefs().GetString("NextReward_Datetime"), "12/24/2026 9:00:00 AM");
    ExpectOtherKeysOnDisk({"Cash", "Next_Reward_Index"});
    EXPECT_EQ(prefs().GetInt("Cash"), 1234 + 250);
    EXPECT_EQ(prefs().GetInt("Next_Reward_Index"), 4);
  }
}

// ---------------------------------------------------------------------------------------------
// Outside addresses in the configuration that a command could take for an option, or that
// carry control characters: refused before any program is started, one error line each.

std::string ShippedConfigText() {
  std::ifstream file(std::string(SHELTER_SOURCE_DIR) + "/assets/config/shelter.toml");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The shipped configuration with the value of `key` (in its table) replaced by `value`, which
// is written as a TOML basic string (so "\u0007" and the like stay escapes).
std::string WithValue(std::string toml, const std::string& key, const std::string& value) {
  const std::string line = "\n" + key + " = \"";
  const auto at = toml.find(line);
  if (at == std::string::npos) throw std::runtime_error("no key " + key);
  const auto start = at + line.size();
  const auto end = toml.find('"', start);
  toml.replace(start, end - start, value);
  return toml;
}

TEST_F(BadInputTest, OutsideAddressesThatCouldBeOptionsOrHoldControlsAreNeverOpened) {
  const struct {
    const char* key;                // under [links]
    std::vector<std::string> taps;  // under Menu/
  } buttons[] = {
      {"privacy", {"MainPanel/PrivacyPolicy"}},
      {"developer_page", {"MainPanel/MoreGames"}},
      {"community_invite", {"MainPanel/Community"}},
      {"store_details", {"MainPanel/RateUs", "RateUsPanel/Box/RateNow"}},
  };
  const struct {
    const char* what;
    std::string toml;  // a TOML basic string's contents
  } addresses[] = {
      {"an option", "--help"},
      {"an option that sets a program", "-e=https://example.org/"},
      {"a newline", "https://example.org/\\nrm -rf"},
      {"a bell", "https://example.org/\\u0007"},
      {"a NUL", "https://example.org/\\u0000--help"},
      {"a DEL", "https://example.org/\\u007f"},
      {"a next-line control", "https://example.org/\\u0085x"},
      {"a tab", "\\thttps://example.org/"},
  };
  const std::string shipped = ShippedConfigText();
  for (const auto& button : buttons) {
    for (const auto& address : addresses) {
      SCOPED_TRACE(std::string(button.key) + ": " + address.what);
      logs.Clear();
      StoreOtherKeys();
      prefs().SetInt("AcceptP", 1);
      scenes->config =
          platform::Config::Parse(WithValue(shipped, button.key, address.toml), "bad-links.toml");
      scenes->Open("MainMenu");
      scenes->At("Menu/MainPanel/RewardsPanel").SetActive(false);
      for (const std::string& tap : button.taps) TapOn("Menu/" + tap);
      EXPECT_TRUE(scenes->opened.empty()) << "reached the opener: " << scenes->opened.front();
      EXPECT_EQ(logs.Count("device: refused to open"), 1);
      EXPECT_TRUE(Shown("Menu/MainPanel"));
      ExpectOtherKeysOnDisk();
    }
  }
}

}  // namespace
