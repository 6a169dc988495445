/*
 * Claims the object's single graphic slot while enabled and mixes the drawn colour from the game's
 * colour and a selectable's tint.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "platform/Log.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(&transform()); }

Color Graphic::drawColor() const {
  const Selectable* source = tintSource_.get();
  // A disabled selectable stops tinting, so the plain colour shows.
  if (source == nullptr || !source->isActiveAndEnabled()) return color;
  return color * source->currentTint();
}

void Graphic::OnEnable() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) {
    platform::Log::Error("UI: " + DebugName() +
                         " is not on a UI object; create it with "
                         "CreateGameObjectWith<RectTransform>");
    return;
  }
  // A refused graphic does not take the slot when the first one leaves; it has to be enabled
  // again.
  if (rt->graphic_ != nullptr && rt->graphic_ != this) {
    platform::Log::Error("UI: '" + name() + "' already has a " + rt->graphic_->DebugName() +
                         "; put the second picture or label on a child object");
    return;
  }
  rt->graphic_ = this;
}

void Graphic::OnDisable() {
  // A refused graphic must not clear the slot of the one that holds it.
  if (RectTransform* rt = rectTransform(); rt != nullptr && rt->graphic_ == this) {
    rt->graphic_ = nullptr;
  }
}

}  // namespace engine
