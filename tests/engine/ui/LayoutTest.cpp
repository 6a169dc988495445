// Layout: canvas scaling to the window, rects resolved from anchors / pivot / position / size,
// and vertical lists with fitted height.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace enginetest {
namespace {

using engine::Rect;
using engine::Vector2;

// Sets window size, scale, anchors or list settings on the shared canvas, then compares the
// resulting rectangles with values worked out by hand. The tests go from the outside in: the
// canvas scale, then single rects placed in the canvas, then a vertical list that places its rows
// and takes its height from them. Rects have their origin at the lower left with y growing
// upwards, and their expected values are in canvas units except where screenRect gives pixels.
class LayoutTest : public UiTestScene {};

// Uses the non-fatal EXPECT_NEAR throughout, so one run reports each component that is off; the
// absolute tolerance absorbs float rounding.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The expected scale is (width / 1920)^(1 - match) * (height / 1080)^match * uiScale. For 1920 x
// 540 at match 0.5 that is sqrt(1 * 0.5).
TEST_F(LayoutTest, CanvasScalesToTheWindowByTheMatchFactor) {
  const struct {
    Vector2 screen;
    float match;
    float scale;
    float uiScale = 1.0f;  // the player's setting
  } cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},
      {{960, 540}, 0.5f, 0.5f},
      {{1920, 540}, 0.0f, 1.0f},             // width decides
      {{1920, 540}, 1.0f, 0.5f},             // height decides
      {{1920, 540}, 0.5f, std::sqrt(0.5f)},  // between the two, geometrically
      {{2400, 1080}, 1.0f, 1.0f},            // a wide phone, matched on height
      {{1920, 1080}, 0.5f, 0.75f, 0.75f},    // a smaller UI
      {{1920, 1080}, 0.5f, 1.1f, 1.1f},      // a larger one
      {{1920, 1080}, 0.5f, 2.0f, 2.0f},      // all the way: the screens scroll or reflow
      {{3840, 2160}, 0.5f, 3.0f, 1.5f},
      {{1000, 1080}, 0.5f, 2.0f * std::sqrt(1000.0f / 1920.0f), 2.0f},  // already narrow
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match
                                    << " UI scale " << c.uiScale);
    // All three inputs are set for each case, so none carries over from the case before.
    ui.SetScreenSize(c.screen);
    ui.SetUiScale(c.uiScale);
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    // The root spans the window measured in canvas units: 3840 x 2160 at scale 3 gives 1280 x 720.
    ExpectRect(canvas.rootRect(), {0, 0, c.screen.x / c.scale, c.screen.y / c.scale});
  }
}

// Size is the anchor span plus sizeDelta, and the position offsets the pivot from its place in
// that span. For "left half, pivot offset" the size is 960 x (1080 - 100), the pivot lands at (30,
// 1080 - 40), and the lower edge is 1040 - 980 = 60.
TEST_F(LayoutTest, RectsResolveFromAnchorsPivotPositionAndSize) {
  const struct {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
  } cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {910, 490, 100, 100}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-20, -20},
       {10, 10, 1900, 1060}},
      {"pinned to the top right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {200, 50},
       {1710, 1020, 200, 50}},
      {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 20}, {-100, 80}, {50, 20, 1820, 80}},
      {"left half, pivot offset",
       {0, 0},
       {.5f, 1},
       {0, 1},
       {30, -40},
       {0, -100},
       {30, 60, 960, 980}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RectTransform& rect = MakeRect(c.what, root(), {});
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.SetAnchoredPosition(c.position);
    rect.sizeDelta = c.sizeDelta;
    ExpectRect(rect.canvasRect(), c.expected);
    // Both window ratios are now 0.5, so the scale is 0.5 and pixel values are half the canvas
    // units.
    ui.SetScreenSize({960, 540});
    const Rect& e = c.expected;
    ExpectRect(rect.screenRect(), {e.x / 2, e.y / 2, e.width / 2, e.height / 2});
    ui.SetScreenSize({1920, 1080});
  }
}

TEST_F(LayoutTest, VerticalListStacksActiveChildrenAndFitsItsHeight) {
  engine::RectTransform& list = MakeRect("List", root(), {});
  list.SetAnchors({0, 1}, {0, 1});
  // With the pivot at the top, a change of height moves only the lower edge.
  list.pivot = {0, 1};
  list.SetAnchoredPosition({100, -50});  // top-left corner at (100, 1030)
  list.sizeDelta = {500, 10};
  auto& group = list.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Left, right, top, bottom: rows start at x = 104 and are 500 - 4 - 6 = 490 wide.
  group.padding = {4, 6, 10, 5};
  group.spacing = 3;
  auto& fitter = list.gameObject().AddComponent<engine::ContentSizeFitter>();
  const float heights[] = {50, 20, 30, 40};
  engine::RectTransform* rows[4];
  for (int i = 0; i < 4; ++i) {
    rows[i] = &MakeRect("Row" + std::to_string(i), list, {0, 0, 100, heights[i]});
  }
  // An inactive row takes up neither its height nor a spacing, so Row2 starts at 1020 - 50 - 3 =
  // 967.
  rows[1]->gameObject().SetActive(false);

  ui.UpdateLayout();
  ExpectRect(list.canvasRect(), {100, 1030 - 141, 500, 141});  // 10 + 50 + 3 + 30 + 3 + 40 + 5
  ExpectRect(rows[0]->canvasRect(), {104, 1020 - 50, 490, 50});
  ExpectRect(rows[2]->canvasRect(), {104, 967 - 30, 490, 30});
  ExpectRect(rows[3]->canvasRect(), {104, 934 - 40, 490, 40});

  const struct {
    engine::TextAnchor alignment;
    float left;
  } alignments[] = {{engine::TextAnchor::UpperLeft, 104},
                    {engine::TextAnchor::MiddleCenter, 104 + 195},
                    {engine::TextAnchor::LowerRight, 104 + 390}};
  // Rows now keep their own width, leaving 490 - 100 = 390 to share out: none, half or all of it
  // goes to the left of the row.
  group.childControlWidth = false;
  for (const auto& a : alignments) {
    group.childAlignment = a.alignment;
    // The first layout made this row 490 wide, which would leave no room to align it in.
    rows[0]->sizeDelta.x = 100;
    ui.UpdateLayout();
    EXPECT_NEAR(rows[0]->canvasRect().x, a.left, 1e-3f);
  }

  // With the fitter off the height stays, whatever is added (the credits freeze their list).
  fitter.SetEnabled(false);
  MakeRect("Row4", list, {0, 0, 100, 60});
  ui.UpdateLayout();
  EXPECT_NEAR(list.canvasRect().height, 141.0f, 1e-3f);
  // The group still counts the new row, 141 + 3 + 60, though the list no longer takes that height.
  EXPECT_NEAR(group.PreferredHeight(), 204.0f, 1e-3f);
}

}  // namespace
}  // namespace enginetest
