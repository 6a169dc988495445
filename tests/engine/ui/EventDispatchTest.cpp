// Pointer event dispatch: taps reach the topmost widget and stop there, clicks need the release
// over the pressed widget without a drag, handlers bubble to the nearest enabled one, bound
// operations run guarded, and button tints follow the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScriptError.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace enginetest {
namespace {

using engine::PointerEventData;
using engine::Vector2;

// Records the pointer events it receives, as a touch button would take them.
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
 public:
  // The log is borrowed, not owned: the test's vector has to outlive every event sent to the
  // probe.
  explicit PointerProbe(std::vector<std::string>& log) : log_(&log) {}
  void OnPointerDown(PointerEventData& data) override {
    // Writes the probe's own object first and the widget under the pointer second. The two differ
    // when the event bubbled up from a child, as in "Pad.down@Icon".
    log_->push_back(name() + ".down@" + (data.pointerCurrent ? data.pointerCurrent->name : "-"));
  }
  void OnPointerUp(PointerEventData&) override { log_->push_back(name() + ".up"); }

 private:
  std::vector<std::string>* log_;
};

class EventDispatchTest : public UiTestScene {};

TEST_F(EventDispatchTest, TapGoesToTheTopmostButtonAndNeverThroughANonInteractableOne) {
  const struct {
    bool topInteractable;
    int topClicks;
    int bottomClicks;
  } cases[] = {{true, 1, 0}, {false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topInteractable ? "top interactable" : "top not interactable");
    int bottomClicks = 0;
    int topClicks = 0;
    engine::Button& bottom = MakeButton("Bottom", root(), {100, 100, 300, 300}, &bottomClicks);
    engine::Button& top = MakeButton("Top", root(), {200, 200, 300, 300}, &topClicks);
    top.interactable = c.topInteractable;

    // (250, 250) lies where the two squares overlap, from 200 to 400 on each axis. Top was created
    // after Bottom under the same parent and so lies over it.
    EXPECT_EQ(ui.TapAt({250, 250})->name, "Top");
    EXPECT_EQ(topClicks, c.topClicks);
    EXPECT_EQ(bottomClicks, c.bottomClicks);
    ui.TapAt({150, 150});  // only the bottom button is there
    EXPECT_EQ(bottomClicks, c.bottomClicks + 1);

    // Both buttons must go before the next round: they would still take taps at the same spots,
    // and they count into locals that end with this iteration.
    world->Destroy(bottom.gameObject());
    world->Destroy(top.gameObject());
    Step();
  }
}

TEST_F(EventDispatchTest, ClickNeedsTheReleaseOverThePressedButton) {
  int clicks = 0;
  MakeButton("Play", root(), {100, 100, 200, 100}, &clicks);
  MakeImage("Elsewhere", root(), {600, 100, 200, 100});

  ui.PointerDown(0, {150, 150});
  ui.PointerMove(0, {650, 150});
  ui.PointerUp(0, {650, 150});
  EXPECT_EQ(clicks, 0) << "released elsewhere";

  ui.PointerDown(0, {150, 150});
  ui.PointerMove(0, {650, 150});
  // Nothing here scrolls, so even a slide of 500 units does not become a drag. What counts is the
  // widget under the release, not the path taken to it.
  ui.PointerMove(0, {160, 140});
  ui.PointerUp(0, {160, 140});
  EXPECT_EQ(clicks, 1) << "slid off and back before lifting";

  EXPECT_FALSE(ui.OwnsPointer(0));
  ui.PointerDown(3, {650, 150});
  EXPECT_TRUE(ui.OwnsPointer(3)) << "a press on any raycast target belongs to the UI";
  ui.PointerUp(3, {650, 150});
  ui.PointerDown(4, {1500, 900});
  EXPECT_FALSE(ui.OwnsPointer(4)) << "a press on no widget belongs to the world";
}

TEST_F(EventDispatchTest, DragOnAListEntryScrollsTheListInsteadOfClicking) {
  engine::Image& view = MakeImage("View", root(), {0, 0, 400, 300});
  auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  // The content spans y -600 to 300, so the entry at 700 within it appears at 100 to 200 on the
  // canvas, under the press at y 150.
  engine::RectTransform& content = MakeRect("Content", view.transform(), {0, -600, 400, 900});
  scroll.content = &content;
  std::vector<std::string> log;
  int clicks = 0;
  engine::Button& entry = MakeButton("Entry", content, {0, 700, 400, 100}, &clicks);
  entry.gameObject().AddComponent<PointerProbe>(log);

  ui.PointerDown(0, {200, 150});
  ui.PointerMove(0, {200, 155});  // within the drag threshold: still a press
  EXPECT_EQ(log, (std::vector<std::string>{"Entry.down@Entry"}));
  ui.PointerMove(0, {200, 180});
  EXPECT_EQ(log, (std::vector<std::string>{"Entry.down@Entry", "Entry.up"}))
      << "the drag releases the entry at once";
  ui.PointerMove(0, {200, 200});
  // The drag begins at the move to 180, so only the 20 units from there to 200 are applied: -600 +
  // 20 = -580. The 30 units before that don't move the content.
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, -580.0f)
      << "content follows the finger from where the drag began";
  // The entry has scrolled along to y 120 to 220, so the finger still lifts over it. The missing
  // click is therefore due to the drag, not to a release elsewhere.
  ui.PointerUp(0, {200, 200});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log.size(), 2u) << "no second release";
}

TEST_F(EventDispatchTest, HandlersBubbleToTheNearestEnabledOneAndGetTheReleaseAnywhere) {
  std::vector<std::string> log;
  engine::Image& pad = MakeImage("Pad", root(), {100, 100, 200, 200});
  pad.gameObject().AddComponent<PointerProbe>(log);
  engine::Image& middle = MakeImage("Middle", pad.transform(), {20, 20, 160, 160});
  // Nearer to the icon than Pad's probe but disabled, so it must be passed over; otherwise the log
  // would begin with "Middle.down@Icon".
  middle.gameObject().AddComponent<PointerProbe>(log).SetEnabled(false);
  MakeImage("Icon", middle.transform(), {30, 30, 50, 50});  // (150, 150) on the canvas

  ui.PointerDown(0, {160, 160});
  ui.PointerMove(0, {1500, 900});
  // The release is far outside all three images, yet Pad gets it because it took the press.
  // Without that, a held touch button would stay down when the finger slides off.
  ui.PointerUp(0, {1500, 900});
  EXPECT_EQ(log, (std::vector<std::string>{"Pad.down@Icon", "Pad.up"}));
}

TEST_F(EventDispatchTest, EveryBoundOperationRunsInOrderAndAFailingOneOnlyLogs) {
  engine::Button& button = MakeButton("Claim", root(), {0, 0, 100, 100});
  std::vector<int> ran;
  button.onClick.AddListener([&] { ran.push_back(1); });
  button.onClick.AddListener([&] {
    ran.push_back(2);
    // The exception must end only this listener: the third one still runs, and the single logged
    // error names both the button and the missing type.
    throw engine::MissingReference("Text");
  });
  button.onClick.AddListener([&] { ran.push_back(3); });

  ui.TapAt({50, 50});
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(logs.ErrorCount(), 1);
  EXPECT_TRUE(logs.Contains("Button.onClick on 'Claim'"));
  EXPECT_TRUE(logs.Contains("missing reference to Text"));
}

TEST_F(EventDispatchTest, TapByPathClicksWhatAPlayerCouldPress) {
  int playClicks = 0;
  int lockedClicks = 0;
  engine::Transform& panel = MakeRect("Panel", root(), {0, 0, 1920, 1080});
  MakeButton("Play", panel, {0, 0, 100, 100}, &playClicks);
  MakeButton("Locked", panel, {200, 0, 100, 100}, &lockedClicks).interactable = false;
  MakeButton("Gone", panel, {400, 0, 100, 100}).gameObject().SetActive(false);
  MakeImage("Picture", panel, {600, 0, 100, 100});

  const struct {
    const char* path;
    bool tapped;
    // The counts in this table are running totals, because the buttons and the log are shared by
    // all rows. Reordering or inserting a row changes the expected numbers after it.
    int playClicks;
    int lockedClicks;
    int errors;
  } cases[] = {
      {"Canvas/Panel/Play", true, 1, 0, 0},
      {"Canvas/Panel/Locked", true, 1, 0, 0},  // pressed, but a locked button does nothing
      {"Canvas/Panel/Gone", false, 1, 0, 1},   // inactive
      {"Canvas/Panel/Nowhere", false, 1, 0, 2},
      {"Canvas/Panel/Picture", false, 1, 0, 3},  // nothing there takes a tap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ui.Tap(c.path), c.tapped);
    EXPECT_EQ(playClicks, c.playClicks);
    EXPECT_EQ(lockedClicks, c.lockedClicks);
    EXPECT_EQ(logs.ErrorCount(), c.errors);
  }
}

TEST_F(EventDispatchTest, ButtonTintFollowsPressSelectionAndInteractable) {
  // Covers the canvas beneath the button, so the presses at (900, 900) land on a widget rather
  // than on empty space.
  engine::Image& background = MakeImage("Background", root(), {0, 0, 1920, 1080});
  (void)background;
  engine::Button& button = MakeButton("Tab", root(), {100, 100, 200, 100});
  engine::Image& picture = *button.GetComponent<engine::Image>();
  picture.color = {1.0f, 0.5f, 1.0f, 1.0f};
  button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
  button.colors.selectedColor = {1.0f, 1.0f, 0.0f, 1.0f};
  button.colors.disabledColor = {1.0f, 1.0f, 1.0f, 0.25f};
  using State = engine::Selectable::State;

  EXPECT_EQ(button.currentState(), State::Normal);
  ui.PointerDown(0, {150, 150});
  EXPECT_EQ(button.currentState(), State::Pressed);
  // The tint multiplies the picture's own colour channel by channel: (1, 0.5, 1) times 0.5 gives
  // (0.5, 0.25, 0.5). It goes into drawColor and leaves color untouched.
  EXPECT_EQ(picture.drawColor(), (engine::Color{0.5f, 0.25f, 0.5f, 1.0f}));
  EXPECT_EQ(picture.color, (engine::Color{1.0f, 0.5f, 1.0f, 1.0f})) << "the game's colour stays";
  ui.PointerMove(0, {900, 900});
  EXPECT_EQ(button.currentState(), State::Selected) << "held, but the finger is off it";
  ui.PointerUp(0, {900, 900});
  EXPECT_EQ(button.currentState(), State::Selected);
  button.interactable = false;
  // No frame is stepped after the switch, so the disabled tint has to show at once: its alpha of
  // 0.25 scales the picture's 1, and the other channels stay as they were.
  EXPECT_EQ(picture.drawColor(), (engine::Color{1.0f, 0.5f, 1.0f, 0.25f}));
  button.interactable = true;
  ui.TapAt({900, 900});
  EXPECT_EQ(button.currentState(), State::Normal) << "pressing elsewhere ends the selection";
}

}  // namespace
}  // namespace enginetest
