// CompactPlace: a second place for a UI object, used while its parent's rect is small (a large
// interface size on a small window), so a layout reflows instead of running off the screen:
// the HUD's clusters tuck in below the objective, the level buttons wrap into more rows.
//
// Owns: the compact anchors, pivot, position and size delta, and the parent size below which
// they apply (either axis; 0 leaves that axis out).
// Depends on: RectTransform (ResolveIn asks it which place holds).
// Never: changes the RectTransform's own fields: game code that reads or moves an object still
// sees its ordinary place, and the compact one returns the moment the parent is large again.
// Design decision: decided on every resolve from the parent's size, like every rect here, so
// nothing can go stale when the window or the interface size changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class CompactPlace : public Component {
 public:
  // Applies while the parent is narrower than below.x or lower than below.y.
  Vector2 below{0.0f};
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};
  // Keeps the RectTransform's own position and height (a scroll view moves it, a
  // ContentSizeFitter sizes it): a list that only narrows while it is compact still scrolls
  // and grows with its entries.
  bool ownPositionAndHeight = false;

  bool AppliesIn(const Rect& parentRect) const;
  Rect Resolve(const Rect& parentRect) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
