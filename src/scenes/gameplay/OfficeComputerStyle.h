// OfficeComputerStyle: what the office computer's screens share - the desktop's colours and
// anchors, where a screen sits, the vertical list its entries go into and an entry's row.
//
// Who uses it: OfficeComputerGui and the big screens in their own files (OfficeMailScreen,
// OfficeOffersScreen, OfficeEncyclopediaScreen).
#pragma once

#include <string>

#include "engine/Engine.h"
#include "scenes/UiAnchors.h"
#include "scenes/UiPlace.h"
#include "scenes/UiStyle.h"

namespace shelter::office_ui {

inline constexpr float kTouch = UiStyle::kTouchSize;
using anchors::kTop;
using anchors::kUpperLeft;
using anchors::kUpperRight;
inline constexpr Color kDesktop{0.12f, 0.20f, 0.32f, 1.0f};
inline constexpr Color kWindow{0.93f, 0.95f, 0.98f, 1.0f};
inline constexpr Color kRow{0.84f, 0.89f, 0.95f, 1.0f};
inline constexpr const char* kSelected = "TabSelected";
inline constexpr const char* kNotSelected = "TabNotSelected";

// Where the screens sit: right of the side bar, under the top bar.
UiPlace ScreenPlace();

// The narrow layout (a large interface size on a small window): the desktop stacks the top bar,
// the side bar and the screen window below UiStyle::kNarrowScreen across, and a screen's content
// takes its narrow place once the window is narrower than the 1380 units it was laid out for.
inline constexpr float kNarrowWindow = 1370.0f;
// `object` takes `place` while its parent is narrower than `below`.
void WhenNarrow(GameObject& object, const UiPlace& place, float below = kNarrowWindow);
// The whole width of the parent less `inset` on each side, hung `top` units down, `height` high.
UiPlace Across(float top, float inset, float height);
// `list` (a ScrollingList) spans its view less `inset` on each side while the view is narrower
// than `below`, still as tall as its entries and scrolled by its view.
void NarrowList(GameObject& list, float inset, float below = kNarrowWindow);
// A list of entries one under another, the top entry first.
GameObject& List(Transform& parent, const char* name, const UiPlace& place);
// `list` (a List) scrolls inside `view`, one of its ancestors: it hangs from the view's top
// `topGap` down at `width`, as tall as its entries, clipped to the view; a drag, the wheel or
// the keyboard focus moving down the list scrolls it.
void ScrollingList(GameObject& view, GameObject& list, float topGap, float width);
// A list entry: a row of the list's width with its texts; built without a parent, the list
// takes it in.
GameObject& EntryRow(const std::string& name, float height);

}  // namespace shelter::office_ui
