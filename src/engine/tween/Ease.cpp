/*
 * Picks the tweeny curve for an Ease and runs it from 0 to 1, so the result is a blend factor for
 * the caller to scale: QuadIn at 0.5 gives 0.25.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <cmath>

namespace engine {

float EaseProgress(Ease ease, float t) {
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
    case Ease::QuadIn: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::QuadOut: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::QuadInOut: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::CubicIn: return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::CubicOut: return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::CubicInOut: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::SineIn: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::SineOut: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::SineInOut: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
  }
  // Only a value outside the enum gets here and stays linear; without a default label, compilers
  // can warn about a curve that has no case.
  return t;
}

}  // namespace engine
