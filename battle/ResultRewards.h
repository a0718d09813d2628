#pragma once

#include <array>

#include "foundation/ChallengeRecords.h"
#include "foundation/RewardRecords.h"

// What a battle pays: every reward is a single-precision factor times an integer field,
// truncated toward 0.
class ResultRewards {
 public:
  // The rewards of a challenge: what is shown and saved, and the gain the experience bar runs by.
  struct Challenge {
    int exp = 0;
    int gold = 0;
    int diamond = 0;
    int barexp = 0;
    // The diamond box shows (no diamonds on a team loss).
    bool hasdiamond = false;
    // A piece may be rolled.
    bool piece = false;
  };

  // trunc(f × field).
  static int Scaled(float f, int field);
  // trunc(t × (ratio × field)).
  static int Timed(float t, float ratio, int field);
  // 0 or less becomes 1.
  static int AtLeastOne(int v);

  // A lost level's share of its rewards by the steps started: 1 → 0.3, 2 → 0.6, else 0.8.
  static float LoseFactor(int curtaskindex);

  // Elapsed share of the 300 s match clock that stands at `timecal`.
  static float TimeFactor(float timecal);

  static Challenge Team(bool dtb, bool win, float t, float ratio, const ChallengeData& c);
  // `ranknum` uncapped (0..9): places past the fifth take the fifth factor, only the first three
  // may win a piece.
  static Challenge FreeForAll(float t, int ranknum, const std::array<float, 5>& ratios,
                              const ChallengeData& c);
  // The rewards of wave index w (the list's last entry past its end).
  static Challenge Survival(const SurData& s, int w);

  // The piece drop of wave index w (none when the list is empty).
  static DropItem SurvivalDrop(const SurData& s, int w);

  // Whether a drop falls on roll r (1..100); -1 never drops.
  static bool Drops(int dropid, int gailv, int roll);
  // Rolls 1..100 for the drop; no roll is drawn for -1.
  static bool Roll(int dropid, int gailv);
};
