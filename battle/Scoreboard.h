#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/UIfightinfo.h"
#include "foundation/FightRecords.h"

// The scoreboards of the challenge pause screens: ranking and rows.
struct Scoreboard {
  static constexpr const char* rowA = "JS_wenZiKuangA_TZ";
  static constexpr const char* rowB = "JS_wenZiKuangB_TZ";
  static constexpr const char* rowPlayer = "JS_wenZiKuangC_TZ";

  // Best first; equal entries keep their order. Plane kills, then fewer deaths; with `buildings`
  // destroyed buildings come before both.
  static void Sort(std::vector<planefightinfo>& list, bool buildings);
  // Row `i` (from 1) showing `entry` (none: the texts blanked); names by pool index, the
  // player's entry (index -1) as "You". The background is left to the caller.
  static void Fill(UIfightinfo& row, int i, const planefightinfo* entry,
                   const std::array<std::string, 20>& names, bool buildings);
  // The alternating background of row `i` (from 1): B on odd rows, A on even ones.
  static const char* Background(int i);
};
