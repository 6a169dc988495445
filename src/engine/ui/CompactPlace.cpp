/*
 * Supplies an alternative placement that the RectTransform finds through its compact_ pointer, set
 * while this component is enabled.
 */
#include "engine/ui/CompactPlace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine {

bool CompactPlace::AppliesIn(const Rect& parent) const {
  // Either axis is enough: with below = {800, 0}, a parent 700 wide qualifies at any height.
  return (below.x > 0.0f && parent.width < below.x) || (below.y > 0.0f && parent.height < below.y);
}

Rect CompactPlace::Resolve(const Rect& parent) const {
  Vector2 at = position;
  Vector2 size = sizeDelta;
  // Only the y size is taken over; the width, anchors and pivot stay the compact ones.
  if (const auto* rt = RectTransform::Of(&transform()); ownPositionAndHeight && rt != nullptr) {
    at = rt->anchoredPosition();
    size.y = rt->sizeDelta.y;
  }
  return RectTransform::ResolvePlace(parent, anchorMin, anchorMax, pivot, at, size);
}

void CompactPlace::OnEnable() {
  auto* rt = RectTransform::Of(&transform());
  if (rt == nullptr) {
    platform::Log::Error("UI: CompactPlace on '" + name() + "' needs a RectTransform");
    return;
  }
  rt->compact_ = this;
}

void CompactPlace::OnDisable() {
  if (auto* rt = RectTransform::Of(&transform()); rt != nullptr && rt->compact_ == this) {
    rt->compact_ = nullptr;
  }
}

}  // namespace engine
