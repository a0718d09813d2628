#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/UIfightinfo.h"
#include "engine/core/Transform.h"
#include "foundation/FightRecords.h"

// The result screens' boards: rows filled through the pause screens' Scoreboard, the team
// scores, and the row widgets.
class ResultBoard {
 public:
  // Fills rows[0..] from the list (rows past its end emptied) and returns the player's index in
  // the list, or -1. With `backgrounds` rows 1..5 alternate B, A and rows 6..10 A, B; the
  // player's row always gets its own.
  static int Fill(std::vector<UIfightinfo>& rows, const std::vector<planefightinfo>& list,
                  const std::array<std::string, 20>& names, bool buildings, bool backgrounds);
  // The sum of plane kills (or buildings) over the first `rows` entries.
  static int Score(const std::vector<planefightinfo>& list, size_t rows, bool buildings);
  // A row at (x, y) under `parent`, 360 wide.
  static UIfightinfo Row(engine::Transform* parent, float x, float y, bool buildings);
};
