/*
 * Mirrors the component's enabled state into the `clips_` flag of its object's RectTransform;
 * without one, enabling logs an error and disabling does nothing.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine {

void RectMask::OnEnable() {
  auto* rt = RectTransform::Of(&transform());
  if (rt == nullptr) {
    platform::Log::Error("UI: RectMask on '" + name() + "' needs a RectTransform");
    return;
  }
  rt->clips_ = true;
}

void RectMask::OnDisable() {
  if (auto* rt = RectTransform::Of(&transform())) rt->clips_ = false;
}

}  // namespace engine
