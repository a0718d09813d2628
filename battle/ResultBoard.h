#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/UIfightinfo.h"
#include "engine/core/Transform.h"
#include "foundation/FightRecords.h"

// The challenge scoreboards: the order of the pilots and the rows they fill.
class ResultBoard {
 public:
  // Best first; equal entries keep their order. By plane kills, then fewer deaths; with
  // `bybuild` (defend the base) by buildings first.
  static void Sort(std::vector<planefightinfo>& list, bool bybuild);
  // Fills rows[0..] from the list ("i. name", or "i. You" for the player, -1); rows without
  // an entry are emptied. Returns the player's index in the list, or -1.
  static int Fill(std::vector<UIfightinfo>& rows, const std::vector<planefightinfo>& list,
                  const std::array<std::string, 20>& names, bool withbuild);
  // The sum of plane kills (or buildings) over the first `rows` entries.
  static int Score(const std::vector<planefightinfo>& list, size_t rows, bool bybuild);
  // A row at `pos` under `parent`, 360 wide.
  static UIfightinfo Row(engine::Transform* parent, float x, float y, bool withbuild);
};
