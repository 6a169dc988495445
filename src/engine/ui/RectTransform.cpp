/*
 * Turns anchors, pivot, position and size delta into rectangles by climbing the parent chain.
 * canvasRect recurses up to the root canvas, whose rootRect starts the arithmetic, and ResolveIn
 * places each level on the way back down. Sizes, local rects and screen pixels all derive from
 * that result, so a changed parent shows in the next read.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CompactPlace.h"
#include "engine/ui/ScrollPanel.h"

namespace engine {

void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  SetAnchoredPosition({0.0f, 0.0f});
}

RectTransform* RectTransform::parentRect() const { return RectTransform::Of(parent()); }

Rect RectTransform::ResolvePlace(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
  const Vector2 anchorLow = parent.min() + anchorMin * parent.size();
  const Vector2 anchorHigh = parent.min() + anchorMax * parent.size();
  const Vector2 size = anchorHigh - anchorLow + sizeDelta;
  // The pivot sits at its own fraction of the anchored span. Parent {0, 0, 1000, 500}, anchors (0,
  // 0) to (1, 0), pivot (0.5, 0), position (0, 10), delta (-40, 60): pivot point (500, 10), size
  // 960 x 60, rect {20, 10, 960, 60}.
  const Vector2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  const Vector2 low = pivotPoint - pivot * size;
  return {low.x, low.y, size.x, size.y};
}

Rect RectTransform::ResolveIn(const Rect& parent) const {
  // A scroller wins even where a compact place would apply.
  if (scroller_ != nullptr) return scroller_->Resolve(parent);
  if (compact_ != nullptr && compact_->AppliesIn(parent)) return compact_->Resolve(parent);
  return ResolvePlace(parent, anchorMin, anchorMax, pivot, anchoredPosition(), sizeDelta);
}

Rect RectTransform::canvasRect() const {
  if (canvas_ != nullptr && canvas_->isRootCanvas()) return canvas_->rootRect();
  if (const RectTransform* parent = parentRect()) return ResolveIn(parent->canvasRect());
  // Outside any canvas: the rect as it would be under a zero-sized parent at the origin.
  return ResolveIn(Rect{});
}

Rect RectTransform::rect() const {
  const Rect r = canvasRect();
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

void RectTransform::SetSizeAlongAxis(int axis, float size) {
  const RectTransform* parent = parentRect();
  const float parentSize = parent != nullptr ? parent->canvasRect().size()[axis] : 0.0f;
  // Inverts ResolvePlace: 960 wide under a 1000-wide parent with anchors 0 to 1 stores -40.
  sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeAlongAxis(0, size.x);
  SetSizeAlongAxis(1, size.y);
}

Canvas* RectTransform::canvas() const {
  for (const RectTransform* t = this; t != nullptr; t = t->parentRect()) {
    // A nested canvas that is not a root is climbed past.
    if (t->canvas_ != nullptr && t->canvas_->isRootCanvas()) return t->canvas_;
  }
  return nullptr;
}

Rect RectTransform::screenRect() const {
  const Rect r = canvasRect();
  const Canvas* root = canvas();
  if (root == nullptr || root->renderMode == RenderMode::WorldSpace) return r;
  const float s = root->scaleFactor();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine
