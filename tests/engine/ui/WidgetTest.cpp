// Value widgets keep their values in range: slider value within [min, max] (exactly at the
// ends), fill amounts within 0..1, and the fill shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestScene.h"

namespace enginetest {
namespace {

using engine::Rect;

// Drives sliders and filled images through their setters and through pointer input, and checks the
// value that is kept and how much of the bar is shown. A slider's range is set before its value,
// and its fill is read back from the right anchor of the fill rect. Results at the ends of a range
// are compared exactly, because a bar that is full or empty must not be off by a rounding error.
class WidgetTest : public UiTestScene {
 protected:
  // The fill stretches over an area that stretches over the track, so its right anchor is the
  // filled share of the track. The slider moves nothing visible until fillRect is set.
  engine::Slider& MakeSlider(engine::Rect r) {
    engine::Image& track = MakeImage("Slider", root(), r);
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    engine::RectTransform& fillArea = MakeRect("FillArea", track.transform(), {});
    fillArea.Stretch();
    engine::Image& fill = MakeImage("Fill", fillArea, {});
    fill.rectTransform()->Stretch();
    slider.fillRect = fill.rectTransform();
    return slider;
  }
};

TEST_F(WidgetTest, SliderKeepsItsValueInRangeAndReportsOnlyChanges) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    float min, max;
    bool whole;
    float start, added;
    float expected;
  } cases[] = {
      {"inside", 0, 1, false, 0.25f, 0.25f, 0.5f},
      {"past the top lands on the top exactly", 0, 1, false, 0.95f, 0.1f, 1.0f},
      {"below the bottom", 0, 1, false, 0.1f, -3.0f, 0.0f},
      {"a range away from zero", 10, 20, false, 15.0f, 100.0f, 20.0f},
      {"whole numbers round", 0, 10, true, 2.0f, 0.6f, 3.0f},
      {"not a number", 0, 1, false, 0.5f, kNaN, 0.0f},
  };
  // The range has to come first: a start of 15 written under the default 0 to 1 would be cut to 1.
  // NaN compares false with both ends, so it needs its own handling and is expected to land on the
  // minimum.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Slider& slider = MakeSlider({0, 0, 200, 20});
    slider.SetMinValue(c.min);
    slider.SetMaxValue(c.max);
    slider.SetWholeNumbers(c.whole);
    slider.SetValue(c.start);
    slider.SetValue(slider.value() + c.added);
    EXPECT_EQ(slider.value(), c.expected);
  }

  engine::Slider& bar = MakeSlider({0, 100, 200, 20});
  std::vector<float> reported;
  bar.onValueChanged.AddListener([&](float v) { reported.push_back(v); });
  bar.SetValue(0.4f);
  bar.SetValue(0.4f);
  bar.SetValue(7.0f);
  bar.SetValue(8.0f);  // already at the top: no change, no report
  bar.SetValueWithoutNotify(0.2f);
  bar.SetMaxValue(0.1f);  // the range shrinks under the value
  // The repeated 0.4 is silent, 7 is reported as the 1.0 it became, and the silent write of 0.2 is
  // missing. Shrinking the range to 0.1 changes the value and is reported like a write.
  EXPECT_EQ(reported, (std::vector<float>{0.4f, 1.0f, 0.1f}));
  EXPECT_EQ(bar.value(), 0.1f);
  EXPECT_EQ(bar.fillRect->anchorMax.x, 1.0f) << "the fill shows a full bar";
  // Widening the range leaves the value at 0.1, so the fill drops to 0.1 / 0.4.
  bar.SetMaxValue(0.4f);
  EXPECT_FLOAT_EQ(bar.fillRect->anchorMax.x, 0.25f);
}

TEST_F(WidgetTest, DraggingASliderSetsTheValueUnderTheFinger) {
  engine::Slider& slider = MakeSlider({100, 100, 400, 40});
  // The track is 400 pixels wide for a range of 4, so 100 pixels make one unit: x = 402 is 302
  // along, or 3.02. At x = 900 the finger is past the right end, and the value holds at 4.
  slider.SetMaxValue(4.0f);
  ui.PointerDown(0, {200, 120});  // a quarter along the track
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  ui.PointerMove(0, {402, 120});  // no drag threshold: follows from the first pixel
  EXPECT_FLOAT_EQ(slider.value(), 3.02f);
  ui.PointerMove(0, {900, 120});
  EXPECT_EQ(slider.value(), 4.0f);
  ui.PointerUp(0, {900, 120});

  slider.interactable = false;
  // This is the left end of the track, which would set 0 if the slider took the press.
  ui.PointerDown(1, {100, 120});
  EXPECT_EQ(slider.value(), 4.0f) << "a locked slider does not move";
}

TEST_F(WidgetTest, FillAmountStaysWithinZeroAndOneAndTheFillFollowsIt) {
  engine::Image& bar = MakeImage("Health", root(), {0, 0, 200, 20});
  bar.filled = true;
  const struct {
    float set;
    float expected;
  } amounts[] = {{0.3f, 0.3f},
                 {1.7f, 1.0f},
                 {-0.5f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {1.0f, 1.0f}};
  for (const auto& a : amounts) {
    bar.SetFillAmount(a.set);
    EXPECT_EQ(bar.fillAmount(), a.expected) << "set " << a.set;
  }

  bar.SetFillAmount(0.25f);
  // A quarter of 200 x 40 is 50 wide or 10 high. The far-end directions move the origin too: 10 +
  // 150 = 160 from the right, 20 + 30 = 50 from the top.
  const Rect full{10, 20, 200, 40};
  const struct {
    engine::FillDirection direction;
    Rect shown;
  } directions[] = {{engine::FillDirection::LeftToRight, {10, 20, 50, 40}},
                    {engine::FillDirection::RightToLeft, {160, 20, 50, 40}},
                    {engine::FillDirection::BottomToTop, {10, 20, 200, 10}},
                    {engine::FillDirection::TopToBottom, {10, 50, 200, 10}}};
  for (const auto& d : directions) {
    bar.fillDirection = d.direction;
    EXPECT_EQ(bar.FilledRect(full), d.shown);
  }
}

}  // namespace
}  // namespace enginetest
