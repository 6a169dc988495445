// Large interface sizes: a screen that keeps the room its layout needs (ScrollPanel) is laid
// out at its minimum on a small canvas and scrolled by the wheel, a drag and the keyboard focus,
// and is left alone where it fits; a reflowing widget (CompactPlace) takes its compact place
// only on a small parent; the focus reaches list rows scrolled out of their window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/CompactPlace.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace enginetest {
namespace {

using engine::Rect;
using engine::ScrollPanel;
using engine::Vector2;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f);
  EXPECT_NEAR(actual.y, expected.y, 1e-2f);
  EXPECT_NEAR(actual.width, expected.width, 1e-2f);
  EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

// A screen filling the canvas with a minimum of 1720 x 970 and a button in each corner of it;
// at an interface size of 2 the canvas is 960 x 540 units.
class ScrollPanelTest : public UiTestScene {
 protected:
  ScrollPanelTest() {
    screen = &MakeRect("Screen", root(), {});
    screen->Stretch();
    panel = &screen->gameObject().AddComponent<ScrollPanel>();
    panel->minimumSize = {1720.0f, 970.0f};
    for (const auto& [name, anchor] : {std::pair{"LowerLeft", Vector2{0, 0}},
                                       {"LowerRight", {1, 0}},
                                       {"UpperLeft", {0, 1}},
                                       {"UpperRight", {1, 1}}}) {
      engine::Button& button = MakeButton(name, *screen, {0, 0, 200, 120}, &clicks);
      auto& rect = static_cast<engine::RectTransform&>(button.transform());
      rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
      rect.SetAnchoredPosition({anchor.x > 0 ? -40.0f : 40.0f, anchor.y > 0 ? -40.0f : 40.0f});
    }
    Step();
  }

  Rect ScreenRect(const std::string& name) const {
    return engine::RectTransform::Of(screen->Find(name))->screenRect();
  }

  engine::RectTransform* screen = nullptr;
  ScrollPanel* panel = nullptr;
  int clicks = 0;
};

TEST_F(ScrollPanelTest, FillsItsParentOrGrowsToItsMinimumFromTheTopCentredAcross) {
  const struct {
    const char* what;
    float uiScale;
    Vector2 minimum;
    float reflowBelow;
    Vector2 reflowed;
    Rect expected;  // canvas units
  } cases[] = {
      {"fits", 1.0f, {1720, 970}, 0, {}, {0, 0, 1920, 1080}},
      {"too small both ways", 2.0f, {1720, 970}, 0, {}, {-380, -430, 1720, 970}},
      {"only too low", 2.0f, {0, 970}, 0, {}, {0, -430, 960, 970}},
      {"reflowed: narrower and taller",
       1.5f,
       {1720, 970},
       1500,
       {800, 1300},
       {0, -580, 1280, 1300}},
      {"wide enough not to reflow", 1.0f, {1720, 970}, 1500, {800, 1300}, {0, 0, 1920, 1080}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.SetUiScale(c.uiScale);
    panel->minimumSize = c.minimum;
    panel->reflowBelow = c.reflowBelow;
    panel->reflowedSize = c.reflowed;
    ExpectRect(screen->canvasRect(), c.expected);
    EXPECT_EQ(panel->overflows(), c.expected.width > 1920.0f / c.uiScale + 0.5f ||
                                      c.expected.height > 1080.0f / c.uiScale + 0.5f);
  }
}

TEST_F(ScrollPanelTest, WheelAndDragMoveTheViewWithinThePanel) {
  ui.SetUiScale(2.0f);  // 960 x 540 units, 1920 x 1080 pixels: 2 pixels a unit
  ASSERT_TRUE(panel->overflows());
  const Vector2 hidden = panel->hidden();  // 760 x 430
  EXPECT_NEAR(panel->offset().x, hidden.x / 2.0f, 1e-3f);
  EXPECT_NEAR(panel->offset().y, 0.0f, 1e-3f);

  // A wheel step towards the player shows what lies below; the bottom holds.
  ui.Scroll({960, 540}, {0, -1});
  EXPECT_NEAR(panel->offset().y, panel->scrollSensitivity, 1e-3f);
  for (int i = 0; i < 20; ++i) ui.Scroll({960, 540}, {0, -1});
  EXPECT_NEAR(panel->offset().y, hidden.y, 1e-3f);

  // Dragging from empty space to the right shows what lies left; the left edge holds. (The
  // drag counts from where it began, past the threshold.)
  ui.PointerDown(0, {960, 540});
  ui.PointerMove(0, {1060, 540});
  ui.PointerMove(0, {1260, 540});
  ui.PointerUp(0, {1260, 540});
  EXPECT_NEAR(panel->offset().x, hidden.x / 2.0f - 100.0f, 1e-2f);  // 200 pixels = 100 units
  ui.PointerDown(0, {100, 540});
  ui.PointerMove(0, {200, 540});
  ui.PointerMove(0, {1900, 540});
  ui.PointerUp(0, {1900, 540});
  EXPECT_NEAR(panel->offset().x, 0.0f, 1e-3f);

  // A drag begun on a button scrolls instead of clicking it.
  ui.Scroll({960, 540}, {0, 50});
  const Rect upperLeft = ScreenRect("UpperLeft");
  ui.PointerDown(0, upperLeft.center());
  ui.PointerMove(0, upperLeft.center() + Vector2{0, 20});
  ui.PointerMove(0, upperLeft.center() + Vector2{0, 80});
  ui.PointerUp(0, upperLeft.center() + Vector2{0, 80});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(panel->offset().y, 30.0f, 1e-2f);
}

TEST_F(ScrollPanelTest, APanelThatFitsTakesNoDragNorWheelAndIsNotHit) {
  ASSERT_FALSE(panel->overflows());
  EXPECT_EQ(ui.Raycast({960, 540}), nullptr);  // the empty middle
  const Rect before = screen->canvasRect();
  // A finger that slides a little on a button still presses it: no drag takes it over.
  const Rect button = ScreenRect("LowerLeft");
  ui.PointerDown(0, button.center());
  ui.PointerMove(0, button.center() + Vector2{30, 0});
  ui.PointerUp(0, button.center() + Vector2{30, 0});
  EXPECT_EQ(clicks, 1);
  ui.Scroll({960, 540}, {0, -3});
  ExpectRect(screen->canvasRect(), before);

  ui.SetUiScale(2.0f);
  EXPECT_EQ(ui.Raycast({960, 540}), &screen->gameObject());  // now a drag anywhere pans
}

TEST_F(ScrollPanelTest, TabReachesEveryCornerAndBringsItOnScreenUnlessADialogIsInFront) {
  ui.SetUiScale(2.0f);
  engine::FocusNavigator keys(*world);
  std::set<std::string> reached;
  for (int press = 0; press < 6; ++press) {
    ASSERT_TRUE(keys.Next());
    engine::GameObject* focused = ui.focused();
    ASSERT_NE(focused, nullptr);
    reached.insert(focused->name);
    const Rect r = engine::RectTransform::Of(&focused->transform())->screenRect();
    EXPECT_GE(r.xMin(), 0.0f) << focused->name;
    EXPECT_GE(r.yMin(), 0.0f) << focused->name;
    EXPECT_LE(r.xMax(), 1920.0f) << focused->name;
    EXPECT_LE(r.yMax(), 1080.0f) << focused->name;
    EXPECT_EQ(ui.Raycast(r.center()), focused);
  }
  EXPECT_EQ(reached, (std::set<std::string>{"LowerLeft", "LowerRight", "UpperLeft", "UpperRight"}));

  // A dialog over the whole screen with its own button: the corners behind it are out of reach,
  // scrolled into view or not.
  engine::Image& dialog = MakeImage("Dialog", root(), {0, 0, 960, 540});
  MakeButton("OK", dialog.transform(), {400, 200, 160, 100});
  Step();
  ui.SetFocus(nullptr, false);
  const auto candidates = keys.Candidates();
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates.front().widget->name(), "OK");
}

TEST_F(ScrollPanelTest, AReflowingWidgetTakesItsCompactPlaceOnlyOnASmallParent) {
  engine::RectTransform& bar =
      static_cast<engine::RectTransform&>(MakeImage("Bar", root(), {0, 0, 1200, 50}).transform());
  bar.anchorMin = bar.anchorMax = bar.pivot = {0.5f, 0.5f};
  auto& compact = bar.gameObject().AddComponent<engine::CompactPlace>();
  compact.below = {1500.0f, 700.0f};
  compact.anchorMin = {0.0f, 0.5f};  // stretched across, less 40 on each side
  compact.anchorMax = {1.0f, 0.5f};
  compact.sizeDelta = {-80.0f, 50.0f};
  const struct {
    const char* what;
    float uiScale;
    Rect expected;
  } cases[] = {
      {"large", 1.0f, {360, 515, 1200, 50}},
      {"narrow", 1.5f, {40, 335, 1200, 50}},  // 1280 wide: 1200 across
      {"narrow and low", 2.0f, {40, 245, 880, 50}},
      {"large again", 1.0f, {360, 515, 1200, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.SetUiScale(c.uiScale);
    ExpectRect(bar.canvasRect(), c.expected);
  }
  // Game code still reads the ordinary place.
  EXPECT_EQ(bar.sizeDelta, (Vector2{1200, 50}));
}

// A list in a scroll view that only narrows while compact: its scroll position and the height its
// entries give it still hold, or the view could not move it and its foot would be cut off.
TEST_F(ScrollPanelTest, ACompactListKeepsItsScrollPositionAndHeight) {
  engine::RectTransform& list = MakeRect("List", root(), {});
  list.anchorMin = list.anchorMax = list.pivot = {0.5f, 1.0f};
  list.sizeDelta = {1200, 1000};
  auto& compact = list.gameObject().AddComponent<engine::CompactPlace>();
  compact.below = {1500.0f, 0.0f};
  compact.anchorMin = {0.0f, 1.0f};  // across the top, less 40 on each side
  compact.anchorMax = {1.0f, 1.0f};
  compact.pivot = {0.5f, 1.0f};
  compact.sizeDelta = {-80.0f, 50.0f};  // its height is the list's own
  compact.ownPositionAndHeight = true;
  const struct {
    const char* what;
    float uiScale;
    float scrolledUp;
    float height;
    Rect expected;
  } cases[] = {
      {"large", 1.0f, 0, 1000, {360, 80, 1200, 1000}},
      {"narrow", 2.0f, 0, 1000, {40, -460, 880, 1000}},  // 960 x 540 units
      {"narrow, scrolled", 2.0f, 200, 1000, {40, -260, 880, 1000}},
      {"narrow, fewer entries", 2.0f, 200, 600, {40, 140, 880, 600}},
      {"large, scrolled", 1.0f, 200, 1000, {360, 280, 1200, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.SetUiScale(c.uiScale);
    list.SetAnchoredPosition({0.0f, c.scrolledUp});
    list.sizeDelta.y = c.height;
    ExpectRect(list.canvasRect(), c.expected);
  }
}

// Ten rows in a window that shows three: Down walks to the last row, and the list scrolls so
// that each focused row is wholly in its window.
TEST_F(ScrollPanelTest, FocusMovingDownAListScrollsItsRowsIntoView) {
  engine::Image& view = MakeImage("View", root(), {100, 100, 400, 300});
  view.gameObject().AddComponent<engine::RectMask>();
  auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  engine::RectTransform& content = MakeRect("Content", view.transform(), {});
  content.SetAnchors({0, 1}, {1, 1});
  content.pivot = {0.5f, 1.0f};
  content.sizeDelta = {0, 1000};
  content.SetAnchoredPosition({0, 0});
  auto& rows = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  rows.spacing = 0.0f;
  for (int i = 0; i < 10; ++i) MakeButton("Row" + std::to_string(i), content, {0, 0, 400, 100});
  scroll.content = content;
  scroll.horizontal = false;
  Step();
  engine::FocusNavigator keys(*world);
  ui.SetFocus(&content.Find("Row0")->gameObject(), true);
  for (int row = 1; row < 10; ++row) {
    ASSERT_TRUE(keys.Move(engine::FocusNavigator::Direction::Down)) << "stuck above row " << row;
    ASSERT_EQ(ui.focused()->name, "Row" + std::to_string(row));
    const Rect r = engine::RectTransform::Of(&ui.focused()->transform())->canvasRect();
    EXPECT_GE(r.yMin(), 100.0f - 0.01f) << "row " << row;
    EXPECT_LE(r.yMax(), 400.0f + 0.01f) << "row " << row;
    Step();
  }
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-3f);  // at the bottom
}

}  // namespace
}  // namespace enginetest
