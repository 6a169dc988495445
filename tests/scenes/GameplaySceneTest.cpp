// The play scene built headless at every level: it starts without an error line, the director
// shows the level's objective and the level handler shows that level's root alone.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/WebFakeClient.h"
#include "scenes/GameplayScene.h"
#include "scenes/levels/LevelCatalog.h"

namespace shelter {
namespace {

// Used for five of the eleven levels. The test compares the label's whole text, so changing one
// letter or space here or in the scene fails each level that uses it.
constexpr const char* kRescue =
    "Pick up the Emergency Rescue Dog his owner complain her he lost her pick them using ambulance";
constexpr const char* kMedical =
    "Pick up the Medical Kit Box you Buy Drone is Coming, Collect and drop the Hospital Room";
constexpr const char* kFood =
    "Pick up the Food Box you Buy Drone is Coming, Collect and give the food from Dog";

// Written out here, not read from the catalogue: the label must show these very texts.
constexpr auto kObjectives = std::to_array<const char*>({
    "Go to the Ambulance and reach the Location spot where is injured dog Collect them",
    kMedical,
    kRescue,
    kFood,
    kRescue,
    kMedical,
    kRescue,
    kFood,
    kRescue,
    kFood,
    kRescue,
});
// The array index is the level number, so a level added to the catalogue without its text here
// stops the build. It also keeps the later at(level) in range: level 3 reads the fourth entry,
// kFood.
static_assert(kObjectives.size() == LevelCatalog::kCount,
              "one objective per level of the catalogue");

class GameplaySceneTest : public ::testing::TestWithParam<int> {
 protected:
  GameplaySceneTest()
      : config_(platform::Config::Load(App::ShippedConfigPath())),
        world_(std::make_unique<World>()) {
    platform::Log::SetConsole(false);
    world_->SetPrefs(prefs_);
    world_->SetConfig(config_);
    world_->SetWeb(&web_);
    // The canned reply is keyed by the address in the shipped config, so a request for the news
    // gets a fixed 200 answer.
    web_.SetResponse(config_.GetString("news.url"), {200, "The shelter opens its doors today."});
    world_->RegisterScene("GameplayScene", &GameplayScene::Build);
  }

  // Splits the path at its first slash: "Hud/Play/Screen/Objective/Label" looks for a parentless
  // object "Hud", then lets its transform find "Play/Screen/Objective/Label". Without a slash the
  // root itself is returned. If a root of that name lacks the child, the search goes on to the
  // next root, and null means nothing matched.
  GameObject* Find(const std::string& path) {
    const auto slash = path.find('/');
    for (const auto& object : world_->objects()) {
      if (object->transform().parent() != nullptr || object->name != path.substr(0, slash))
        continue;
      if (slash == std::string::npos) return object.get();
      if (Transform* found = object->transform().Find(path.substr(slash + 1))) {
        return &found->gameObject();
      }
    }
    return nullptr;
  }

  platform::Config config_;
  platform::MemoryPrefStore prefs_;
  platform::WebFakeClient web_;
  // Declared last so that it is destroyed first, while the config, prefs and web client handed to
  // it still exist.
  std::unique_ptr<World> world_;
};

TEST_P(GameplaySceneTest, StartsWithoutErrorsAndShowsTheLevel) {
  const int level = GetParam();
  ASSERT_NE(LevelCatalog::Row(level).build, nullptr) << "level " << level << " has no builder";
  prefs_.SetInt("Levels", level);
  prefs_.SetInt("CanShowPathways", 1);  // a later play: straight into play
  // Starts capturing before the scene opens, so errors logged while it is built count too.
  platform::LogCapture log;
  world_->OpenScene("GameplayScene");
  // 120 steps of 1/60 s give the scene two simulated seconds.
  for (int frame = 0; frame < 120; ++frame) world_->Step(1.0 / 60);

  // Gathers the error texts so that a failure prints them rather than a bare count.
  std::string errors;
  for (const platform::LogLine& line : log.lines()) {
    if (line.level == platform::LogLevel::Error) errors += line.text + "\n";
  }
  EXPECT_EQ(errors, "") << "level " << level;
  GameObject* label = Find("Hud/Play/Screen/Objective/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Text>()->text, kObjectives.at(static_cast<std::size_t>(level)));
  // Checks the other roots as well, since a second level left active would otherwise pass.
  for (int other = 0; other < LevelCatalog::kCount; ++other) {
    GameObject* root = Find("Levels/Level" + std::to_string(other));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->activeSelf(), other == level) << "root of level " << other;
  }
  // activeInHierarchy also fails if a parent of the screen is switched off.
  EXPECT_TRUE(Find("Hud/Play")->activeInHierarchy());
  EXPECT_FALSE(Find("Hud/FirstPlay")->activeInHierarchy());
}

// Range leaves out its end, so the levels run from 0 to kCount - 1.
INSTANTIATE_TEST_SUITE_P(Levels, GameplaySceneTest, ::testing::Range(0, LevelCatalog::kCount));

// The very first play opens on the first-play screen; its OK brings the play screen back.
TEST_F(GameplaySceneTest, FirstPlayOpensOnTheInformationScreen) {
  // No prefs are set here, unlike in the per-level test; the empty store is what makes this a
  // first play.
  platform::LogCapture log;
  world_->OpenScene("GameplayScene");
  for (int frame = 0; frame < 90; ++frame) world_->Step(1.0 / 60);
  EXPECT_TRUE(Find("Hud/FirstPlay")->activeInHierarchy());
  EXPECT_FALSE(Find("Hud/Play")->activeInHierarchy());
  // The flag is now stored, the same value the per-level test sets to go straight into play.
  EXPECT_EQ(prefs_.GetInt("CanShowPathways"), 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace shelter
