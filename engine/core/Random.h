#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers: one seeded stream, the same sequence for a seed on every
// run and platform (Mersenne Twister with the engine's own uniform mapping).
class Random {
 public:
  // Restarts the stream; the stream starts as if seeded with 0.
  static void InitState(uint32_t seed);

  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // An integer in [a, b], both ends included (a range written a..b); a when b < a.
  static int RangeInclusive(int a, int b);
  // A float between min and max, both ends included; either order.
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float value();
};

}  // namespace engine
