#pragma once

#include <array>
#include <string>

#include "foundation/SaveRecords.h"

// The 19 military ranks and the experience of each of the 18 steps between them. The step list
// is not in increasing order; the walk uses it as it stands.
struct ExpRanks {
  static constexpr std::array<int, 18> playerExp{160,   307,   1010,  1502,  1983,  3866,
                                                 4892,  5882,  6837,  10549, 15364, 13926,
                                                 15291, 16573, 22399, 19154, 20167, 21095};
  static const std::array<std::string, 19> rankname;

  // The rank of an experience total: each step that fits the remainder is taken in order, one
  // that does not is passed over.
  static expdata Of(int total);
};
