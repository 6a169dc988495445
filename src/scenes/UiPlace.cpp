/*
 * Presets for a rect's anchors, pivot, position and size, and the call that copies them onto a
 * RectTransform; each factory changes only what differs from the struct's defaults.
 */
#include "scenes/UiPlace.h"

#include "engine/ui/RectTransform.h"

namespace shelter {

UiPlace UiPlace::Centre(engine::Vector2 position, engine::Vector2 size) {
  UiPlace place;
  place.position = position;
  place.size = size;
  return place;
}

UiPlace UiPlace::At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  UiPlace place;
  // With {1, 1} and position {-20, -10}, the rect's upper-right corner lies 20 left of and 10
  // below the parent's.
  place.anchorMin = place.anchorMax = place.pivot = anchor;
  place.position = position;
  place.size = size;
  return place;
}

UiPlace UiPlace::Fill(float inset) {
  UiPlace place;
  place.anchorMin = {0.0f, 0.0f};
  place.anchorMax = {1.0f, 1.0f};
  place.size = {-2.0f * inset, -2.0f * inset};  // the size beyond the stretched span
  return place;
}

void UiPlace::ApplyTo(engine::RectTransform& rect) const {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.pivot = pivot;
  rect.SetAnchoredPosition(position);
  rect.sizeDelta = size;
}

}  // namespace shelter
