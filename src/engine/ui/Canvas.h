// Canvas: the root of a UI tree, either laid over the screen or placed in the world.
//
// Owns: render mode, sort order, the reference resolution and match factor of a screen-space
// canvas, and the follow target, offset and world size of a world-space one.
// Depends on: RectTransform (its object must have one), UiSystem (registers while enabled;
// the system knows the window size and the camera).
// Never: draws; the renderer reads rects and colours through UiSystem::BuildDrawList.
// Screen space: canvas units are reference pixels; scaleFactor() = screen pixels per unit,
// 2^lerp(log2(w / 1920), log2(h / 1080), matchWidthOrHeight), so 0 keeps the width, 1 the
// height and 0.5 splits the difference when the window's aspect differs from 16:9; times the
// player's UI scale (UiSystem::uiScale), all the way: a canvas smaller than a screen's layout
// needs is the screen's business (ScrollPanel scrolls it, CompactPlace reflows it).
// World space: the canvas rect is its own size (sizeDelta), centred on its pivot at
// worldCenter(), `worldUnitSize` metres per unit, always facing the camera (stats panels over
// the cages).
// Design decision: a canvas inside another canvas's tree is part of that tree (its sort order
// is not used); this is decided when it is enabled, so re-parenting a canvas under another
// while enabled is not noticed until it is enabled again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  // Higher is drawn later and hit first. Among equal orders, the canvas enabled later wins.
  int sortingOrder = 0;
  Vector2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  // A 2400 x 1080 phone's canvas is about 2150 x 970 units; every screen's layout fits in this,
  // so a screen given this as its ScrollPanel minimum scrolls only on smaller canvases.
  static constexpr Vector2 kSmallestLayoutSize{1720.0f, 970.0f};

  // World space only.
  Ref<Transform> followTarget;
  Vector3 followOffset{0.0f};
  float worldUnitSize = 0.01f;

  float scaleFactor() const;  // screen pixels per canvas unit (1 for a world-space canvas)
  Rect rootRect() const;      // the canvas's own rect in canvas units
  Vector3 worldCenter() const;
  RectTransform* rectTransform() const;
  bool isRootCanvas() const { return !nested_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool nested_ = false;
};

}  // namespace engine
