// VerticalLayoutGroup: stacks the active children of a container from the top down (the
// computer's notification and adoption lists, the credits content).
//
// Owns: padding, spacing, child alignment, whether children take the container's width.
// Depends on: RectTransform (children are re-anchored to the container's top-left corner and
// placed by anchored position), UiSystem (runs every enabled group once per layout pass).
// Never: changes a child's height; each child keeps the height it has. Inactive children and
// children that are not UI objects take no room.
// Design decision: layout runs in passes of the UI system (before input dispatch, before
// LateUpdate, before drawing, and on demand for taps), not at each change, so a frame that adds
// ten entries lays them out once; the cost is that a rect read right after adding an entry, in
// the same step, still shows the old layout.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class VerticalLayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;  // left / center / right is used
  bool childControlWidth = true;  // children take the container's width less the padding

  // Padding plus the children's heights and the spacing between them.
  float PreferredHeight() const;
  // Places the children (called by the UI system's layout pass).
  void ArrangeChildren();

  void OnEnable() override;
  void OnDisable() override;

 private:
  RectTransform* container() const;
};

}  // namespace engine
