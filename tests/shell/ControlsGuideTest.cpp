// The controls table: the keyboard column follows the player's bindings, and the README's table
// is the game's own (so the two cannot drift apart).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/ControlsGuide.h"

namespace shelter {
namespace {

TEST(ControlsGuideTest, KeyboardColumnFollowsTheBindings) {
  KeyBindings keys;
  const auto interact = [](const KeyBindings& k) { return ControlsGuide::Rows(k)[2].keyboard; };
  EXPECT_EQ(interact(keys), "E");
  ASSERT_TRUE(keys.Bind(InputAction::Interact, 0, engine::KeyCode::R));
  ASSERT_TRUE(keys.Bind(InputAction::Interact, 1, engine::KeyCode::G));
  EXPECT_EQ(interact(keys), "R or G");
  EXPECT_NE(ControlsGuide::PlainText(keys).find("keyboard: R or G"), std::string::npos);
  EXPECT_EQ(ControlsGuide::Rows(keys)[0].keyboard, "W A S D, or the arrows");
}

TEST(ControlsGuideTest, TheReadmeCarriesTheTableAsShipped) {
  std::ifstream file(std::string(SHELTER_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  const std::string table = ControlsGuide::Markdown(KeyBindings());
  EXPECT_NE(readme.str().find(table), std::string::npos) << "README.md should carry this table:\n"
                                                         << table;
}

}  // namespace
}  // namespace shelter
