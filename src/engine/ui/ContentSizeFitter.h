// ContentSizeFitter: makes a list container as tall as its VerticalLayoutGroup wants, so a
// scroll view knows how far its content reaches.
//
// Owns: the vertical fit mode.
// Depends on: VerticalLayoutGroup on the same object (without one it does nothing),
// UiSystem (applies it in the layout pass, deepest containers first).
// Never: changes the width.
// Design decision: the height is set through the size delta under the current anchors, so a
// top-anchored content grows downwards from where it hangs (its pivot decides which edge stays).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode verticalFit = FitMode::PreferredSize;

  // Applies the fit (called by the UI system's layout pass).
  void Fit();
};

}  // namespace engine
