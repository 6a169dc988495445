// Ease: the curves a tween can follow from its start to its end value.
//
// Owns: the list of curves game code names (Ease::Linear, Ease::QuadIn, ...).
// Depends on: tweeny's easing functions, included only in Ease.cpp.
// Never: allocates or keeps state; an ease is a pure function of progress.
// Design decision: an enum rather than tweeny's curve objects in the tween record, so every tween
// has the same size and one switch picks the curve; the cost is that a new curve needs a line
// here and one in Ease.cpp.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  SineIn,
  SineOut,
  SineInOut,
};

// The eased progress for a linear progress `t` in [0, 1]: 0 at 0 and 1 at 1 for every curve.
float EaseProgress(Ease ease, float t);

}  // namespace engine
