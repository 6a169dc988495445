// The office computer's screens, as a player seated at it meets them: each side-bar button shows
// its own screen alone and writes its heading, and leaving hides every screen.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "e2e/SceneWorld.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "office/ComputersManager.h"
#include "office/OfficeScreens.h"

namespace shelter::e2e {
namespace {

// The side bar as a player reads it, top to bottom: button, screen, heading.
const struct {
  const char* tab;
  const char* screen;
  const char* heading;
} kSideBar[] = {
    {"HomeTab", "Home", "Home"},
    {"Notifications", "Notifications", "Notifications"},
    {"Email", "Email", "Mail"},
    {"Shop", "Shop", "Shop"},
    {"Shelter", "Shelter", "Shelter"},
    {"AdoptPets", "AdoptPets", "Adoption"},
    {"Gallery", "Gallery", "Gallery"},
    {"Statistics", "Statistics", "Statistics"},
    {"Encyclopedia", "Encyclopedia", "Encyclopedia"},
};
static_assert(std::size(kSideBar) == OfficeScreens::kAll.size(), "one side-bar entry per screen");

TEST(OfficeScreensTest, EachSideButtonShowsItsScreenAloneWithItsHeading) {
  SceneWorld scenes;
  scenes.world.prefs().SetInt("AcceptP", 1);
  scenes.world.prefs().SetInt("CanShowPathways", 1);
  scenes.Open("GameplayScene");
  // What the seat's dock does once the player sits down.
  GameManager::instance->toggleOfficeComputer_ON();
  GameManager::instance->computersManager->initializeOfficeComputer();
  scenes.Step();
  ASSERT_TRUE(scenes.At("Computer/Screen/Home").activeInHierarchy());

  for (const auto& entry : kSideBar) {
    EXPECT_EQ(scenes.Tap(std::string("Computer/Screen/Side/") + entry.tab), entry.tab);
    scenes.Step();
    for (const auto& other : kSideBar) {
      EXPECT_EQ(scenes.At(std::string("Computer/Screen/") + other.screen).activeSelf(),
                other.screen == entry.screen)
          << other.screen << " after " << entry.tab;
    }
    EXPECT_EQ(scenes.At("Computer/Screen/TopBar/Heading").GetComponent<Text>()->text,
              entry.heading);
  }

  GameManager::instance->computersManager->DisableAllScreens();
  for (const auto& entry : kSideBar) {
    EXPECT_FALSE(scenes.At(std::string("Computer/Screen/") + entry.screen).activeSelf());
  }
}

}  // namespace
}  // namespace shelter::e2e
