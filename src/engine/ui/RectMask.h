// RectMask: clips its object's descendants to its rect (the visible window of a scroll view).
//
// Owns: nothing but its enabled state, which it mirrors onto its RectTransform.
// Depends on: RectTransform.
// Never: clips its own object's graphic; only what lies beneath it in the tree.
// Design decision: clipping applies to hit testing as well as drawing, so a list entry that
// has scrolled out of the window cannot be tapped; a whole subtree is skipped at once when the
// point is outside the mask, which also keeps hit tests on long lists cheap.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
