/*
 * Sets a container's height from the layout group on the same object.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void ContentSizeFitter::Fit() {
  if (verticalFit != FitMode::PreferredSize) return;
  const VerticalLayoutGroup* group = GetComponent<VerticalLayoutGroup>();
  auto* rect = RectTransform::Of(&transform());
  // With the group disabled, the last height stays.
  if (group == nullptr || !group->isActiveAndEnabled() || rect == nullptr) return;
  // Axis 1 is the vertical one.
  rect->SetSizeAlongAxis(1, group->PreferredHeight());
}

}  // namespace engine
