/*
 * Draws its numbers from one shared Mersenne Twister, seeded from std::random_device on first use
 * until InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the - 1, which cannot overflow because the check
  // above leaves maxExclusive above minInclusive.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
  return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
