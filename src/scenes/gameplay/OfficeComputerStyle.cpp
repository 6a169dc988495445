/*
 * Builds the places, lists and rows that the office computer's screens share. A list passes
 * through List, which gives it its layout, then ScrollingList, which needs that layout, and
 * NarrowList if it has a narrow form.
 */
#include "scenes/gameplay/OfficeComputerStyle.h"

#include "engine/ui/CompactPlace.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/UiBuilder.h"

namespace shelter::office_ui {

// Stood on the foot of the screen, so a phone's lower canvas (about 970 units) still leaves the
// top bar clear.
UiPlace ScreenPlace() { return UiPlace::At({1.0f, 0.0f}, {-40.0f, 16.0f}, {1380.0f, 820.0f}); }

// The zero height sets no limit on that axis, so width alone decides.
void WhenNarrow(GameObject& object, const UiPlace& place, float below) {
  UiBuilder::Compact(object, {below, 0.0f}, place);
}

// The anchors stretch across the parent, so the width is a difference: an inset of 20 gives -40,
// or 920 units in a parent of 960.
UiPlace Across(float top, float inset, float height) {
  UiPlace place;
  place.anchorMin = {0.0f, 1.0f};
  place.anchorMax = {1.0f, 1.0f};
  place.pivot = {0.5f, 1.0f};
  place.position = {0.0f, -top};
  place.size = {-2.0f * inset, height};
  return place;
}

void NarrowList(GameObject& list, float inset, float below) {
  WhenNarrow(list, Across(0.0f, inset, 0.0f), below);
  // Needs the CompactPlace added by WhenNarrow just above; the zero height passed there is not
  // meant to apply.
  list.GetComponent<CompactPlace>()->ownPositionAndHeight = true;
}

GameObject& List(Transform& parent, const char* name, const UiPlace& place) {
  GameObject& list = UiBuilder::Group(parent, name, place);
  auto& layout = list.AddComponent<VerticalLayoutGroup>();
  layout.spacing = 16.0f;
  return list;
}

void ScrollingList(GameObject& view, GameObject& list, float topGap, float width) {
  auto& rect = static_cast<RectTransform&>(list.transform());
  UiPlace::At(kTop, {0.0f, 0.0f}, {width, 0.0f}).ApplyTo(rect);
  // The gap is padding inside the content, so it scrolls away with the entries.
  list.GetComponent<VerticalLayoutGroup>()->padding.top = topGap;
  list.AddComponent<ContentSizeFitter>();
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.content = rect;
  scroll.horizontal = false;
}

GameObject& EntryRow(const std::string& name, float height) {
  // Created with a RectTransform because the cast below relies on it.
  GameObject& row = World::current().CreateGameObjectWith<RectTransform>(name);
  UiPlace::Centre({0.0f, 0.0f}, {1200.0f, height})
      .ApplyTo(static_cast<RectTransform&>(row.transform()));
  row.AddComponent<Image>().color = kRow;
  return row;
}

}  // namespace shelter::office_ui
