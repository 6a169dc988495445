/*
 * Converts between window pixels and canvas units, and links a canvas to its RectTransform and the
 * UiSystem while it is enabled. The root rect is the screen size divided by the scale factor, so
 * it grows as the scale shrinks. Without a UiSystem, the reference resolution stands in for the
 * screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"

namespace engine {

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(&transform()); }

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  const UiSystem* ui = world().GetSystem<UiSystem>();
  const Vector2 screen = ui != nullptr ? ui->screenSize() : referenceResolution;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  // Logarithms make opposite aspect changes cancel out at match 0.5. A 3840 x 1080 window against
  // 1920 x 1080 gives 1 and 0, so the fit is 2^0.5, about 1.41.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  const float match = Clamp01(matchWidthOrHeight);
  const float fitted = std::exp2(logWidth + (logHeight - logWidth) * match);
  const float uiScale = ui != nullptr ? ui->uiScale() : 1.0f;
  return fitted * uiScale;
}

Rect Canvas::rootRect() const {
  if (renderMode == RenderMode::WorldSpace) {
    const RectTransform* rt = rectTransform();
    const Vector2 size = rt != nullptr ? rt->sizeDelta : Vector2{0.0f};
    return {0.0f, 0.0f, size.x, size.y};
  }
  const UiSystem* ui = world().GetSystem<UiSystem>();
  const Vector2 screen = ui != nullptr ? ui->screenSize() : referenceResolution;
  const float scale = scaleFactor();
  return {0.0f, 0.0f, screen.x / scale, screen.y / scale};
}

Vector3 Canvas::worldCenter() const {
  const Transform* anchor = followTarget ? followTarget.get() : &transform();
  // The offset is added along world axes; it does not turn with the anchor.
  return anchor->position() + followOffset;
}

void Canvas::OnEnable() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) {
    platform::Log::Error("UI: Canvas on '" + name() +
                         "' needs a RectTransform; create it with "
                         "CreateGameObjectWith<RectTransform>");
    return;
  }
  nested_ = false;
  // A disabled canvas further up does not count, so the climb goes on past it.
  for (Transform* t = transform().parent(); t != nullptr && !nested_; t = t->parent()) {
    const Canvas* outer = t->gameObject().GetComponent<Canvas>();
    nested_ = outer != nullptr && outer->isActiveAndEnabled();
  }
  rt->canvas_ = this;
  UiSystem::Of(world()).Register(*this);
}

void Canvas::OnDisable() {
  // Clears the link only if it still names this canvas.
  if (RectTransform* rt = rectTransform(); rt != nullptr && rt->canvas_ == this) {
    rt->canvas_ = nullptr;
  }
  if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
