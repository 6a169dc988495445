// The office computer's offers at every level: one offer per flag, so across the levels each
// flag's rule shows. Level 6 lists Luna's sale alone (her return is sold there), level 10 lists
// Bella's adoption (she is adopted out there), the second adoption shows only at 10 and the
// second sale, placed hidden, only at 9.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "engine/Engine.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/WebFakeClient.h"
#include "scenes/GameplayScene.h"

namespace shelter {
namespace {

struct Listed {
  int level;
  bool luna;   // Shop_1
  bool bella;  // is_Adopt
  bool max;    // is_Adopt and is_2nd_Adopt
  bool rocky;  // Shop_2, placed hidden
};

const Listed kListed[] = {
    {0, true, true, false, false},  {3, true, true, false, false}, {5, true, true, false, false},
    {6, true, false, false, false}, {7, true, true, false, false}, {8, true, true, false, false},
    {9, false, true, false, true},  {10, true, true, true, false},
};

void PrintTo(const Listed& listed, std::ostream* out) { *out << "level " << listed.level; }

class OfficeOffersTest : public ::testing::TestWithParam<Listed> {
 protected:
  OfficeOffersTest()
      : config_(platform::Config::Load(App::ShippedConfigPath())),
        world_(std::make_unique<World>()) {
    platform::Log::SetConsole(false);
    world_->SetPrefs(prefs_);
    world_->SetConfig(config_);
    world_->SetWeb(&web_);
    world_->RegisterScene("GameplayScene", &GameplayScene::Build);
  }

  // Whether the offer is in the list as shown (the adoption screen itself stays closed).
  bool Shows(const std::string& offer) {
    for (const auto& object : world_->objects()) {
      if (object->transform().parent() != nullptr || object->name != "Computer") continue;
      Transform* entry = object->transform().Find("Screen/AdoptPets/List/" + offer);
      EXPECT_NE(entry, nullptr) << offer;
      return entry != nullptr && entry->gameObject().activeSelf();
    }
    ADD_FAILURE() << "no computer";
    return false;
  }

  platform::Config config_;
  platform::MemoryPrefStore prefs_;
  platform::WebFakeClient web_;
  std::unique_ptr<World> world_;
};

TEST_P(OfficeOffersTest, TheLevelListsTheOffersItsFlagsAllow) {
  const Listed& expected = GetParam();
  prefs_.SetInt("Levels", expected.level);
  prefs_.SetInt("CanShowPathways", 1);
  world_->OpenScene("GameplayScene");
  for (int frame = 0; frame < 5; ++frame) world_->Step(1.0 / 60);

  EXPECT_EQ(Shows("Luna"), expected.luna);
  EXPECT_EQ(Shows("Bella"), expected.bella);
  EXPECT_EQ(Shows("Max"), expected.max);
  EXPECT_EQ(Shows("Rocky"), expected.rocky);
}

INSTANTIATE_TEST_SUITE_P(Levels, OfficeOffersTest, ::testing::ValuesIn(kListed));

}  // namespace
}  // namespace shelter
