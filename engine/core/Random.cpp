/*
 * Draws all random values from one shared Mersenne Twister stream and maps them to ranges with its
 * own arithmetic. Each call that draws advances the stream, so adding, removing or reordering
 * calls changes the values that follow.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937& Stream() {
  static std::mt19937 stream(0u);
  return stream;
}

// Uniform in [0, span) by rejection, so every value is equally likely; span >= 1.
uint32_t Below(uint64_t span) {
  constexpr uint64_t kRange = uint64_t{1} << 32;
  // The largest multiple of span within 32 bits. For span 6 it is 4294967292, so the top 4 draws
  // are repeated rather than favouring 0 to 3.
  const uint64_t limit = kRange - kRange % span;
  uint64_t draw = 0;
  do {
    draw = Stream()();
  } while (draw >= limit);
  return static_cast<uint32_t>(draw % span);
}

}  // namespace

void Random::InitState(uint32_t seed) {
  Stream().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the stream does not move.
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
  return static_cast<int>(int64_t{minInclusive} + Below(span));
}

int Random::RangeInclusive(int a, int b) {
  if (b < a) {
    return a;
  }
  const uint64_t span = static_cast<uint64_t>(int64_t{b} - a) + 1;
  return static_cast<int>(int64_t{a} + Below(span));
}

float Random::value() {
  // 24 bits fit a float exactly, and the largest draw divides to exactly 1.
  constexpr float kMax = static_cast<float>((1u << 24) - 1);
  return static_cast<float>(Stream()() >> 8) / kMax;
}

float Random::Range(float min, float max) {
  const float v = min + (max - min) * value();
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

}  // namespace engine
