// A link button opens its own address, or the configured default when its scene sets none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ButtonOpenURL.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

using ButtonOpenURLTest = FlowFixture;

TEST_F(ButtonOpenURLTest, OpensTheConfiguredDefaultUnlessTheSceneSetsAnAddress) {
  auto& plain = Make("Website").AddComponent<ButtonOpenURL>();
  auto& own = Make("Forum").AddComponent<ButtonOpenURL>();
  own.url = "https://forum.example.org/shelter";
  plain.OpenUrl();
  own.OpenUrl();
  const std::string fallback = config.GetString("links.button_default");
  EXPECT_FALSE(fallback.empty());
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", fallback}));
  EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", own.url}));
}

}  // namespace
}  // namespace shelter::test
