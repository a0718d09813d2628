#pragma once

#include <cstdint>

// The battle UI states; the current one decides what the back key does.
enum class GameUIState : int32_t {
  loading = 0,
  normal = 1,
  pauselevel = 2,
  pausetdm = 3,
  pausedtb = 4,
  pauseffa = 5,
  pausesur = 6,
  option = 7,
  result = 8,
  piece = 9,
  rank = 10,
  rate = 11,
  inter = 12,
  relive = 13,
};
