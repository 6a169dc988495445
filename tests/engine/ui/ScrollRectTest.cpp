// Scroll views: the bar and the content move each other, a drag glides on after release with a
// decaying velocity (on unscaled time), and the ends hold (elastic springs back, clamped stops).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiTestScene.h"

namespace enginetest {
namespace {

using engine::ScrollRect;
using engine::Vector2;

// A 400 x 300 window on 900 units of content hanging from the window's top (600 hidden), with
// a vertical bar.
class ScrollRectTest : public UiTestScene {
 protected:
  ScrollRectTest() {
    // Built inactive and then shown, as a scene does, so the scroll view wakes up wired.
    engine::GameObject& view = MakeImage("View", root(), {0, 0, 400, 300}).gameObject();
    view.SetActive(false);
    view.AddComponent<engine::RectMask>();
    scroll = &view.AddComponent<ScrollRect>();
    content = &MakeRect("Content", view.transform(), {});
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0, 900};
    content->SetAnchoredPosition({0, 0});
    MakeImage("Rows", *content, {0, 0, 400, 900});
    engine::Image& track = MakeImage("Bar", root(), {400, 0, 20, 300});
    bar = &track.gameObject().AddComponent<engine::Scrollbar>();
    scroll->content = content;
    scroll->verticalScrollbar = bar;
    view.SetActive(true);
    Step();
  }

  float contentY() const { return content->anchoredPosition().y; }

  // Drags the list up by `perFrame` units a frame for `frames` frames, then lifts the finger.
  void Fling(float perFrame, int frames) {
    Vector2 finger{200, 100};
    ui.PointerDown(0, finger);
    finger.y += 20;  // past the drag threshold: the drag starts here
    ui.PointerMove(0, finger);
    Step();
    for (int i = 0; i < frames; ++i) {
      finger.y += perFrame;
      ui.PointerMove(0, finger);
      Step();
    }
    ui.PointerUp(0, finger);
  }

  ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::Scrollbar* bar = nullptr;
};

TEST_F(ScrollRectTest, BarValueAndContentPositionFollowEachOther) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts at the top";
  const struct {
    float written;
    float value;
    float contentY;
  } cases[] = {{0.0f, 0.0f, 600.0f},
               {0.5f, 0.5f, 300.0f},
               {1.5f, 1.0f, 0.0f},
               {0.25f, 0.25f, 450.0f},
               {-0.2f, 0.0f, 600.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bar value " << c.written);
    bar->SetValue(c.written);
    EXPECT_FLOAT_EQ(bar->value(), c.value);
    EXPECT_NEAR(contentY(), c.contentY, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.value, 1e-4f);
    Step();
    EXPECT_NEAR(contentY(), c.contentY, 0.01f) << "and it stays there";
  }

  bar->SetValue(1.0f);
  Step();
  Fling(10.0f, 6);
  Step();
  EXPECT_NEAR(bar->value(), scroll->verticalNormalizedPosition(), 1e-4f)
      << "a drag moves the bar along";
  EXPECT_LT(bar->value(), 1.0f);
  EXPECT_NEAR(bar->size(), 300.0f / 900.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ReleasedListGlidesOnWithDecayingVelocityEvenWhilePaused) {
  Fling(5.0f, 10);
  const float released = contentY();
  const float releaseSpeed = scroll->velocity().y;
  EXPECT_NEAR(released, 50.0f, 0.01f);
  EXPECT_GT(releaseSpeed, 150.0f) << "smoothed towards 5 units a frame (300 / s)";
  EXPECT_LT(releaseSpeed, 300.0f);

  engine::Time::timeScale = 0.0;  // the game is paused; the list is not
  float lastSpeed = releaseSpeed;
  float lastY = released;
  for (int i = 0; i < 30; ++i) {
    Step();
    EXPECT_GT(contentY(), lastY) << "frame " << i;
    EXPECT_LT(scroll->velocity().y, lastSpeed) << "frame " << i;
    lastY = contentY();
    lastSpeed = scroll->velocity().y;
  }
  StepSeconds(5.0);
  EXPECT_EQ(scroll->velocity().y, 0.0f) << "comes to rest";
  EXPECT_GT(contentY(), released + 50.0f);
  EXPECT_LT(contentY(), 600.0f);

  Fling(5.0f, 10);
  Step(3);
  ASSERT_GT(scroll->velocity().y, 0.0f);
  ui.PointerDown(1, {200, 150});
  EXPECT_EQ(scroll->velocity().y, 0.0f) << "a finger on a gliding list stops it";
  const float held = contentY();
  Step(5);
  EXPECT_FLOAT_EQ(contentY(), held);
}

TEST_F(ScrollRectTest, PullingPastTheTopStretchesOrStopsByMovementType) {
  const struct {
    ScrollRect::MovementType type;
    bool overshoots;
  } cases[] = {{ScrollRect::MovementType::Elastic, true},
               {ScrollRect::MovementType::Clamped, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type == ScrollRect::MovementType::Elastic ? "elastic" : "clamped");
    scroll->movementType = c.type;
    bar->SetValue(1.0f);
    Step();
    Fling(-20.0f, 5);  // pull the top of the list down by 100
    const float pulled = contentY();
    if (c.overshoots) {
      EXPECT_LT(pulled, -10.0f);
      EXPECT_GT(pulled, -100.0f) << "less than the finger moved";
    } else {
      EXPECT_NEAR(pulled, 0.0f, 1e-3f);
    }
    StepSeconds(1.0);
    EXPECT_NEAR(contentY(), 0.0f, 0.5f) << "back at the top";
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
  }
}

}  // namespace
}  // namespace enginetest
