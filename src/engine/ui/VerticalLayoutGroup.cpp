/*
 * Measures and places the children of a container in a column. PreferredHeight and ArrangeChildren
 * walk the same filtered child list, so the height reported covers exactly the children that get
 * placed. Being enabled or disabled adds the group to the UI system or takes it out.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

template <typename F>
void ForEachLaidOutChild(const Transform& parent, F&& visit) {
  for (Transform* child : parent.children()) {
    if (!child->gameObject().activeSelf() || child->gameObject().isDestroyed()) continue;
    if (auto* rect = RectTransform::Of(child)) visit(*rect);
  }
}

}  // namespace

RectTransform* VerticalLayoutGroup::container() const { return RectTransform::Of(&transform()); }

float VerticalLayoutGroup::PreferredHeight() const {
  const RectTransform* box = container();
  if (box == nullptr) return 0.0f;
  const Rect inner = box->canvasRect();
  float height = padding.top + padding.bottom;
  int count = 0;
  ForEachLaidOutChild(*box, [&](const RectTransform& child) {
    height += child.ResolveIn(inner).height;
    ++count;
  });
  // Three children have two gaps. The test also keeps an empty group from subtracting one spacing.
  if (count > 1) height += spacing * static_cast<float>(count - 1);
  return height;
}

void VerticalLayoutGroup::ArrangeChildren() {
  RectTransform* box = container();
  if (box == nullptr) return;
  const Rect area = box->canvasRect();
  const float innerWidth = area.width - padding.left - padding.right;
  const float alignment = HorizontalFraction(childAlignment);
  float cursor = padding.top;
  ForEachLaidOutChild(*box, [&](RectTransform& child) {
    const Rect before = child.ResolveIn(area);
    const float width = childControlWidth ? innerWidth : before.width;
    const float height = before.height;
    // With both anchors on one point, sizeDelta is the whole size, so the old size has to be
    // resolved before this.
    child.anchorMin = child.anchorMax = Vector2{0.0f, 1.0f};
    child.sizeDelta = {width, height};
    const float left = padding.left + (innerWidth - width) * alignment;
    // Canvas y points up, hence the minus sign: cursor 10, height 40 and pivot y 0.5 give -30.
    child.SetAnchoredPosition(
        {left + child.pivot.x * width, -(cursor + (1.0f - child.pivot.y) * height)});
    cursor += height + spacing;
  });
}

void VerticalLayoutGroup::OnEnable() { UiSystem::Of(world()).Register(*this); }

void VerticalLayoutGroup::OnDisable() {
  if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
