// Time: the clock game code reads, advanced once per frame by the world.
//
// deltaTime is the real frame time, capped at 1/3 s, times timeScale; inside FixedUpdate it is
// the fixed step. With timeScale 0 game time stands still: no fixed steps, no game-time waits,
// deferred calls or tweens advance; frame waits and real-time waits still run.
// Design decision: plain static fields, as game code reads them everywhere; the world resets
// them when it is created so tests start from zero.
#pragma once

namespace engine {

struct Time {
  static inline double deltaTime = 0.0;
  static inline double unscaledDeltaTime = 0.0;
  static inline double fixedDeltaTime = 0.02;
  static inline double timeScale = 1.0;
  static inline double time = 0.0;
  static inline double unscaledTime = 0.0;
  static inline long long frameCount = 0;

  // Waits and deferred calls fall due this close to their time, so that sums of frame times
  // (1/60 s thirty times is not exactly 0.5 s in floating point) land on the expected frame.
  static constexpr double kDueSlack = 1e-9;

  // A longer real frame (a stall, a breakpoint) counts as this long.
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  static void Reset() {
    deltaTime = unscaledDeltaTime = 0.0;
    fixedDeltaTime = 0.02;
    timeScale = 1.0;
    time = unscaledTime = 0.0;
    frameCount = 0;
  }
};

}  // namespace engine
