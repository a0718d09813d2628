/*
 * Checks the arithmetic that turns a battle's outcome into experience, gold, diamonds and piece
 * drops. ResultRewards is called directly with small records, so no engine or battle runs. The
 * tests cover the loser's share of a level, the drop roll, the three ranked challenges and the
 * survival waves.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/ResultRewards.h"

namespace {

// Shares by place, first to fifth. Later places use the last one, 0.5.
const std::array<float, 5> kRatios{1.3f, 1.0f, 0.8f, 0.6f, 0.5f};

// Round numbers keep the products easy to follow. The two false fields are the base of a lost team
// battle.
ChallengeData Record() {
  ChallengeData c;
  c.exp = 100;
  c.money = 200;
  c.diamond = 10;
  c.falseexp = 10;
  c.falsemoney = 50;
  return c;
}

// Products are cut, not rounded: 0.6 × 3 = 1.8 pays 1.
TEST(ResultRewards, LevelLossShareBySteps) {
  struct Case {
    int steps, exp, gold, wantexp, wantgold;
  } cases[] = {
      {1, 55, 3, 16, 0},     // 0.3 × 55 = 16.5, 0.3 × 3 = 0.9
      {2, 55, 3, 33, 1},     // 0.6
      {3, 100, 50, 80, 40},  // 0.8 once the third step started
      {0, 100, 50, 80, 40},  // and with no step started
  };
  for (const Case& c : cases) {
    const float f = ResultRewards::LoseFactor(c.steps);
    EXPECT_EQ(ResultRewards::Scaled(f, c.exp), c.wantexp) << c.steps;
    EXPECT_EQ(ResultRewards::Scaled(f, c.gold), c.wantgold) << c.steps;
  }
}

// A piece drops when the roll is not above its chance, so 50 against 50 drops and 51 does not; id
// -1 means no piece. Roll draws its own number, so the loop uses just the chances 100 and 0, whose
// result is certain.
TEST(ResultRewards, PieceDropsOnTheRoll) {
  EXPECT_FALSE(ResultRewards::Drops(-1, 100, 1));
  EXPECT_TRUE(ResultRewards::Drops(3, 100, 100));
  EXPECT_TRUE(ResultRewards::Drops(3, 50, 50));
  EXPECT_FALSE(ResultRewards::Drops(3, 50, 51));
  EXPECT_FALSE(ResultRewards::Drops(3, 0, 1));
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(ResultRewards::Roll(2, 100));
    EXPECT_FALSE(ResultRewards::Roll(2, 0));
    EXPECT_FALSE(ResultRewards::Roll(-1, 100));
  }
}

// Team death match (t, place), defend the base, free for all and survival, with the gain the
// experience bar runs by.
TEST(ResultRewards, ChallengeContracts) {
  const ChallengeData c = Record();
  // Quitting a team match after 90 of 300 s gives 0.3 × 1.3 = 0.39 of the record: 39, 78 and 3.9
  // cut to 3. A won base defence pays in full however short it was. Lost after 60 s, it pays 0.2 ×
  // 1.3 of the false amounts, 2.6 cut to 2 and 13, without diamonds. Amounts that would be cut to
  // 0 are raised to 1, but after a team loss the bar's gain stays 0.
  struct Case {
    const char* what;
    ResultRewards::Challenge got;
    int exp, gold, diamond, barexp;
    bool hasdiamond, piece;
  } cases[] = {
      {"TDM won after 300 s, second",
       ResultRewards::Team(false, true, ResultRewards::TimeFactor(0.0f), kRatios[1], c), 100, 200, 10, 100,
       true, true},
      {"TDM quit after 90 s, first",
       ResultRewards::Team(false, true, ResultRewards::TimeFactor(210.0f), kRatios[0], c), 39, 78, 3, 39,
       true, true},
      {"DTB won after 60 s, first",
       ResultRewards::Team(true, true, ResultRewards::TimeFactor(240.0f), kRatios[0], c), 130, 260, 13, 130,
       true, true},
      {"DTB lost after 60 s, first",
       ResultRewards::Team(true, false, ResultRewards::TimeFactor(240.0f), kRatios[0], c), 2, 13, 0, 2, false,
       false},
      {"team lost after 1 s, second",
       ResultRewards::Team(false, false, ResultRewards::TimeFactor(299.0f), kRatios[1], c), 1, 1, 0, 0, false,
       false},
      {"FFA after 300 s, first", ResultRewards::FreeForAll(1.0f, 0, kRatios, c), 130, 260, 13, 130, true,
       true},
      {"FFA third", ResultRewards::FreeForAll(1.0f, 2, kRatios, c), 80, 160, 8, 80, true, true},
      {"FFA sixth", ResultRewards::FreeForAll(1.0f, 5, kRatios, c), 50, 100, 5, 50, true, false},
      {"FFA after 1 s, tenth", ResultRewards::FreeForAll(1.0f / 300.0f, 9, kRatios, c), 1, 1, 1, 1, true,
       false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.got.exp, k.exp) << k.what;
    EXPECT_EQ(k.got.gold, k.gold) << k.what;
    EXPECT_EQ(k.got.diamond, k.diamond) << k.what;
    EXPECT_EQ(k.got.barexp, k.barexp) << k.what;
    EXPECT_EQ(k.got.hasdiamond, k.hasdiamond) << k.what;
    EXPECT_EQ(k.got.piece, k.piece) << k.what;
  }
}

// The lists are indexed by waves cleared, and a drop id of -1 means no piece.
TEST(ResultRewards, SurvivalByWave) {
  SurData s;
  s.explist = {0, 40, 90};
  s.moneylist = {0, 30, 70};
  s.gemlist = {0, 2, 5};
  s.piecelist = {-1, 4, 6};
  s.gailvlist = {0, 50, 100};
  const ResultRewards::Challenge first = ResultRewards::Survival(s, 0);
  EXPECT_EQ(first.exp, 0);  // no minimum on experience and gold
  EXPECT_EQ(first.gold, 0);
  EXPECT_EQ(first.diamond, 1);  // at least one diamond
  EXPECT_EQ(ResultRewards::SurvivalDrop(s, 0).dropid, -1);
  const ResultRewards::Challenge late = ResultRewards::Survival(s, 7);  // past the list: its last wave
  EXPECT_EQ(late.exp, 90);
  EXPECT_EQ(late.diamond, 5);
  EXPECT_EQ(ResultRewards::SurvivalDrop(s, 1).dropid, 4);
  EXPECT_EQ(ResultRewards::SurvivalDrop(s, 1).gailv, 50);
  // Empty lists must give no drop instead of being indexed.
  EXPECT_EQ(ResultRewards::SurvivalDrop(SurData{}, 0).dropid, -1);
}

}  // namespace
