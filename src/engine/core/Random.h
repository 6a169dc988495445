// Random: the game's uniform random numbers, seedable (--seed N, tests).
//
// Range(int min, int max) draws from min inclusive to max exclusive (a draw "80 to 99" is
// Range(80, 100)); an empty range returns min. Range(float, float) includes both ends.
// Design decision: one engine-wide generator (std::mt19937), as the game draws from one
// stream; seeding it makes a whole run repeatable.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
};

}  // namespace engine
