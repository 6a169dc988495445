// Hit testing: which raycast target a point lands on, across canvases, siblings, parents,
// inactive objects, non-targets and masks; and world-space canvases seen through a camera.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestScene.h"

namespace enginetest {
namespace {

using engine::Rect;
using engine::Vector2;

class HitTestTest : public UiTestScene {};

TEST_F(HitTestTest, TopmostTargetWinsAcrossCanvasesSiblingsAndMasks) {
  // Enabled before the main canvas but sorted above it.
  engine::Canvas& top = MakeCanvas("TopCanvas", 1);
  MakeImage("Top", top.transform(), {0, 900, 200, 100});

  MakeImage("Back", root(), {0, 0, 1000, 1000});
  engine::Image& panel = MakeImage("Panel", root(), {100, 100, 400, 400});
  MakeImage("Child", panel.transform(), {50, 50, 100, 100});  // children are placed in their parent
  MakeImage("Later", root(), {300, 300, 400, 400});
  MakeImage("Hidden", root(), {750, 750, 100, 100}).gameObject().SetActive(false);
  MakeImage("NoTarget", root(), {800, 100, 100, 100}).raycastTarget = false;
  MakeRect("Label", root(), {800, 300, 100, 100}).gameObject().AddComponent<engine::Text>();
  engine::Image& window = MakeImage("Window", root(), {600, 100, 150, 150});
  window.gameObject().AddComponent<engine::RectMask>();
  MakeImage("Spill", window.transform(), {100, 100, 200, 200});  // reaches out of the window

  // Same order as the main canvas, enabled after it: drawn over it.
  engine::Canvas& overlay = MakeCanvas("OverlayCanvas", 0);
  MakeImage("Overlay", overlay.transform(), {900, 900, 100, 100});

  const struct {
    Vector2 point;
    const char* expected;  // "" for nothing
  } cases[] = {
      {{50, 950}, "Top"},  // higher sort order beats the canvas enabled later
      {{50, 50}, "Back"},      {{120, 120}, "Panel"},
      {{160, 160}, "Child"},    // a child is drawn over its parent
      {{350, 350}, "Later"},    // a later sibling is drawn over an earlier one
      {{800, 800}, "Back"},     // inactive objects are not there
      {{850, 150}, "Back"},     // an image that is not a raycast target lets the tap through
      {{850, 350}, "Back"},     // labels are not raycast targets by default
      {{720, 220}, "Spill"},    // inside the mask and the child
      {{850, 280}, "Back"},     // the child, but outside its mask
      {{950, 950}, "Overlay"},  // equal sort order: the canvas enabled later is on top
      {{1500, 500}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "point " << c.point.x << "," << c.point.y);
    engine::GameObject* hit = ui.Raycast(c.point);
    EXPECT_EQ(hit != nullptr ? hit->name : std::string(), c.expected);
  }
}

TEST_F(HitTestTest, DisabledCanvasAndScaledWindowChangeWhatIsHit) {
  MakeImage("Corner", root(), {1800, 1000, 120, 80});
  EXPECT_EQ(ui.Raycast({1850, 1050})->name, "Corner");

  // Half-size window: the same widget sits at half the pixel position.
  ui.SetScreenSize({960, 540});
  EXPECT_EQ(ui.Raycast({1850, 1050}), nullptr);
  EXPECT_EQ(ui.Raycast({925, 525})->name, "Corner");

  canvas.SetEnabled(false);
  EXPECT_EQ(ui.Raycast({925, 525}), nullptr);
}

TEST_F(HitTestTest, WorldSpaceCanvasIsHitThroughTheCameraAndBelowScreenCanvases) {
  engine::GameObject& panelObject =
      world->CreateGameObjectWith<engine::RectTransform>("StatsPanel");
  auto& panelRect = static_cast<engine::RectTransform&>(panelObject.transform());
  panelRect.sizeDelta = {200, 100};
  engine::GameObject& cage = world->CreateGameObject("Cage");
  cage.transform().localPosition = {0.0f, 2.0f, 0.0f};
  auto& stats = panelObject.AddComponent<engine::Canvas>();
  stats.renderMode = engine::RenderMode::WorldSpace;
  stats.followTarget = &cage.transform();
  stats.followOffset = {0.0f, -2.0f, 0.0f};  // centred on the world origin
  stats.worldUnitSize = 0.01f;               // 2 m x 1 m
  MakeImage("RightHalf", panelObject.transform(), {100, 0, 100, 100});

  const Vector2 rightOfCentre{1200, 540};
  EXPECT_EQ(ui.Raycast(rightOfCentre), nullptr) << "no camera, no hits on world canvases";

  const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
  const glm::mat4 projection =
      glm::perspective(glm::radians(20.0f), 1920.0f / 1080.0f, 0.1f, 100.0f);
  ui.SetWorldCamera(view, projection);

  const std::optional<Vector2> centre = ui.ScreenPointOf("StatsPanel/RightHalf");
  ASSERT_TRUE(centre.has_value());
  EXPECT_GT(centre->x, 960.0f);
  EXPECT_NEAR(centre->y, 540.0f, 0.5f);
  EXPECT_EQ(ui.Raycast(*centre)->name, "RightHalf");
  EXPECT_EQ(ui.Raycast({900, 540}), nullptr) << "left half has no target";
  EXPECT_EQ(ui.Raycast({100, 540}), nullptr) << "beside the panel";

  MakeImage("Hud", root(), {0, 0, 1920, 1080});
  EXPECT_EQ(ui.Raycast(*centre)->name, "Hud") << "screen-space canvases are over the world";
}

}  // namespace
}  // namespace enginetest
