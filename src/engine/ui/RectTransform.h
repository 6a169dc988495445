// RectTransform: the transform of a UI object, a rectangle placed in its parent's rectangle.
//
// Owns: anchors (fractions of the parent rect the corners hang on), pivot (the point of the
// own rect that `anchoredPosition` places), size delta (size beyond the anchored span).
// Depends on: Transform (it is one), Canvas (the root of a UI tree supplies the first rect).
// Never: uses rotation or scale; UI rects are axis-aligned and unscaled (localScale is kept
// for the scene's sake but ignored by layout, hit testing and drawing).
// Conventions: units are canvas units (reference pixels of a 1920 x 1080 screen), y up, origin
// at the lower-left corner of the canvas. localPosition.x/y *is* the anchored position, so game
// code that sets a UI object's local position moves it relative to its anchors.
// Design decision: rects are not cached; each one is computed from the parent's on demand (the
// UI system resolves a whole tree top-down in one pass). Nothing can go stale when game code
// writes a field, at the cost of a few multiplications per level on each read.
#pragma once

#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CompactPlace;
class Graphic;
class ScrollPanel;

class RectTransform final : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};

  Vector2 anchoredPosition() const { return {localPosition.x, localPosition.y}; }
  void SetAnchoredPosition(Vector2 position) {
    localPosition.x = position.x;
    localPosition.y = position.y;
  }

  // Shorthands for scene builders.
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  void Stretch();  // fill the parent rect exactly

  // The rect relative to the own pivot (x = -pivot.x * width), like a local bounding box.
  Rect rect() const;
  Vector2 size() const { return canvasRect().size(); }
  // Sets sizeDelta so the resolved size is `size` under the current anchors.
  void SetSize(Vector2 size);
  void SetSizeAlongAxis(int axis, float size);

  // The rect in its canvas's units, origin at the canvas's lower-left corner.
  Rect canvasRect() const;
  // Screen pixels for an object of a screen-space canvas; for a world-space canvas the canvas
  // rect (the renderer places that canvas in the world).
  Rect screenRect() const;
  // The root canvas this object belongs to, or nullptr when it is not under an enabled one.
  Canvas* canvas() const;

  // This rect, given the rect of its parent (a ScrollPanel or CompactPlace on the object has
  // the last word).
  Rect ResolveIn(const Rect& parentRect) const;
  // The rect those five numbers give in `parentRect`.
  static Rect ResolvePlace(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

  // The transform as a RectTransform, or nullptr for a plain Transform. An exact type check
  // (the class is final), much cheaper than dynamic_cast on the hit-test path.
  static RectTransform* Of(Transform* transform) {
    return transform != nullptr && typeid(*transform) == typeid(RectTransform)
               ? static_cast<RectTransform*>(transform)
               : nullptr;
  }
  static const RectTransform* Of(const Transform* transform) {
    return Of(const_cast<Transform*>(transform));
  }

 private:
  friend class Canvas;
  friend class CompactPlace;
  friend class Graphic;
  friend class RectMask;
  friend class ScrollPanel;
  friend class UiSystem;

  RectTransform* parentRect() const;

  Canvas* canvas_ = nullptr;         // an enabled root Canvas on this object
  Graphic* graphic_ = nullptr;       // the enabled Graphic on this object
  bool clips_ = false;               // an enabled RectMask on this object
  ScrollPanel* scroller_ = nullptr;  // an enabled ScrollPanel on this object
  CompactPlace* compact_ = nullptr;  // an enabled CompactPlace on this object
};

}  // namespace engine
