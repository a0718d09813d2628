/*
 * Checks the joins, which replace an identifier in a record with the list position of the record
 * it names. Records are built by hand, the joins run under a LogCapture, and both the rewritten
 * fields and the messages are compared. The rewrite happens in place, so an identifier that was
 * not found stays in the field, where only the log tells it from a position.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/MenuDataController.h"

namespace {

NPC_ID_num Group(int id) {
  NPC_ID_num g;
  g.ID = id;
  g.num = 1;
  return g;
}

// Group 8 becomes 1 because its record stands second in DataNPC. The messages count groups from 1
// and begin with the step's ID, so the miss at index 2 of step 12 reads as enemy 3.
TEST(Joins, FirstMatchWinsMinusOneIsSkippedMissesAreLogged) {
  DataController dc;
  dc.DataNPC = {{7, 0, 0, 30}, {8, 0, 0, 31}, {7, 1, 0, 30}};  // identifier 7 twice
  dc.DataAttribute.resize(2);
  dc.DataAttribute[0].ID = 31;
  dc.DataAttribute[1].ID = 30;
  GameStep step;
  step.ID = 12;
  step.enemy_id_num = {Group(7), Group(-1), Group(99)};
  step.fri_id_num = {Group(8), Group(55)};
  dc.DataStep = {step};

  engine::LogCapture log;
  dc.list_join();
  dc.join_npc_att();
  const GameStep& s = dc.DataStep[0];
  EXPECT_EQ(s.enemy_id_num[0].ID, 0);   // the first record with identifier 7
  EXPECT_EQ(s.enemy_id_num[1].ID, -1);  // skipped
  EXPECT_EQ(s.enemy_id_num[2].ID, 99);  // not found: unchanged
  EXPECT_EQ(s.fri_id_num[0].ID, 1);
  EXPECT_EQ(s.fri_id_num[1].ID, 55);
  EXPECT_EQ(dc.debuglog, "12: enemy  3\n12: fri  2\n");
  EXPECT_TRUE(log.Contains("12: enemy  3\n can not find id: step_enemy_id--npc\n"));
  EXPECT_TRUE(log.Contains("12: fri  2\n can not find id: step_fri_id--npc\n"));
  // The fourth value of each NPC record is joined as well: 30 is the ID of DataAttribute[1] and 31
  // that of DataAttribute[0].
  EXPECT_EQ(dc.DataNPC[0].attribute_id, 1);
  EXPECT_EQ(dc.DataNPC[1].attribute_id, 0);
}

TEST(Joins, LevelsAndChallenges) {
  DataController dc;
  dc.DataStep.resize(2);
  dc.DataStep[0].ID = 5;
  dc.DataStep[1].ID = 6;
  dc.DataLevelstar = {{40, 1, 0}, {41, 2, 50}};
  GameLevel level;
  level.gamestepid = {6, 5, 9};
  level.starid = {41, -1, 40};
  dc.DataLevel = {level};
  dc.DataAttribute.resize(2);
  dc.DataAttribute[0].ID = 3;
  dc.DataAttribute[1].ID = 4;
  DTBData dtb;
  dtb.planeatt = 4;
  dtb.buildatt = {3, 77};
  dtb.shipatt = {88};
  dc.dtbdata = {dtb};
  SurData sur;
  sur.enemyatt = {4, 3, 66};
  dc.surdata = {sur};
  TDMData tdm;
  tdm.planeatt = 12;
  dc.tdmdata = {tdm};
  FFAData ffa;
  ffa.planeatt = 3;
  // With two equal records, checking the second one shows that the join goes on past the first.
  dc.ffadata = {ffa, ffa};

  engine::LogCapture log;
  dc.join_level_step();
  dc.join_level_star();
  dc.join_challenge_att();
  EXPECT_EQ(dc.DataLevel[0].gamestepid, (std::vector<int32_t>{1, 0, 9}));
  EXPECT_EQ(dc.DataLevel[0].starid, (std::vector<int32_t>{1, -1, 0}));
  EXPECT_TRUE(log.Contains(" can not find the ID:level--step"));
  EXPECT_EQ(dc.dtbdata[0].planeatt, 1);
  EXPECT_EQ(dc.dtbdata[0].buildatt, (std::vector<int32_t>{0, 77}));
  // Positions in the challenge messages count from 0, unlike those of the steps: 77 is
  // buildatt[1].
  EXPECT_TRUE(log.Contains("dtb 0: build:1  not found att!\ncan not find id: dtb.build - att"));
  EXPECT_TRUE(log.Contains("dtb 0: build:0  not found att!\ncan not find id: dtb.ship - att"));
  EXPECT_EQ(dc.surdata[0].enemyatt, (std::vector<int32_t>{1, 0, 66}));
  EXPECT_TRUE(log.Contains("sur 0: wave:2  not found att!\ncan not find id:sur.enemyatt - att"));
  EXPECT_TRUE(log.Contains("tdm 0  not found att!\ncan not find id:tdm.planeatt - att"));
  EXPECT_EQ(dc.ffadata[1].planeatt, 0);

  // The menu's own join follows the same rule for the stars of its levels and leaves the unknown
  // 42 as it is.
  MenuDataController menu;
  menu.starinfo = dc.DataLevelstar;
  level_info info;
  info.starid = {40, 41, 42};
  menu.levelinfo = {info};
  menu.list_join();
  EXPECT_EQ(menu.levelinfo[0].starid, (std::vector<int32_t>{0, 1, 42}));
}

}  // namespace
