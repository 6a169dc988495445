// The player's notices over the built scenes: shown in every scene (the overlay is kept alive
// from the splash on), newest first, dismissed by their OK button, timed ones gone after their
// time, and taps on the box never reach what lies beneath it.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/ui/Text.h"
#include "platform/Notices.h"

namespace shelter::e2e {
namespace {

using platform::Notices;
using platform::NoticeSeverity;

std::string RowText(const SceneWorld& scenes, int row) {
  const engine::GameObject& box = scenes.At("Notices/Notice" + std::to_string(row));
  if (!box.activeInHierarchy()) return "";
  return scenes.At("Notices/Notice" + std::to_string(row) + "/Text")
      .GetComponent<engine::Text>()
      ->text;
}

TEST(NoticeOverlayTest, NoticesShowInEverySceneUntilDismissedOrTheirTimeIsUp) {
  Notices::Clear();
  SceneWorld scenes;
  scenes.Open("Splash");
  EXPECT_EQ(RowText(scenes, 0), "");

  Notices::Post("Your progress will not be saved this time.", NoticeSeverity::Warning);
  scenes.Step();
  EXPECT_EQ(RowText(scenes, 0), "Your progress will not be saved this time.");

  // Another scene: the same overlay, the same notice.
  scenes.world.OpenScene("MainMenu");
  scenes.Step(5);
  EXPECT_EQ(RowText(scenes, 0), "Your progress will not be saved this time.");

  // Newest first; a fourth waits for a row; a timed one goes by itself.
  Notices::Post("second", NoticeSeverity::Info);
  Notices::Post("third", NoticeSeverity::Error);
  Notices::Post("for two seconds", NoticeSeverity::Info, 2.0);
  scenes.Step();
  EXPECT_EQ(RowText(scenes, 0), "for two seconds");
  EXPECT_EQ(RowText(scenes, 1), "third");
  EXPECT_EQ(RowText(scenes, 2), "second");
  scenes.Step(150);  // 2.5 s at 60 frames a second
  EXPECT_EQ(RowText(scenes, 0), "third");
  EXPECT_EQ(RowText(scenes, 2), "Your progress will not be saved this time.");

  // The OK button dismisses its own notice; the taps land on the overlay's button.
  EXPECT_EQ(scenes.Tap("Notices/Notice0/OK"), "OK");
  scenes.Step();
  EXPECT_EQ(RowText(scenes, 0), "second");
  scenes.Tap("Notices/Notice0/OK");
  scenes.Step();
  scenes.Tap("Notices/Notice0/OK");
  scenes.Step();
  EXPECT_EQ(RowText(scenes, 0), "");
  EXPECT_TRUE(Notices::Current().empty());
}

}  // namespace
}  // namespace shelter::e2e
