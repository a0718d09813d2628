#pragma once

#include <string>

#include "foundation/LevelRecords.h"

// The text of a star condition as the level start, pause and win screens show it.
class LevelStarText {
 public:
  // Row `row` (from 1): the row number, ". " and the condition's text; just the number and ". "
  // for a condition that has no text.
  static std::string Row(int row, const LevelStar& star);
  // The condition's own text; empty when it has none.
  static std::string Text(const LevelStar& star);
};
