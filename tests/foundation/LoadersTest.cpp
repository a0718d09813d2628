/*
 * Checks that the battle and menu loaders put each table column into the right field and group
 * rows into the right records. A test points a reader at an empty data store, sets the table names
 * it needs and calls the read methods, which fill the store's lists. Some tables give a record per
 * row, others a record per block of rows, and the expected numbers show which row and column a
 * field came from. No join runs here, so references are still the identifiers found in the tables.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/MenuDataController.h"
#include "foundation/readData.h"
#include "foundation/readMenuData.h"

// The fixture tables hold row * 100 + column in every numeric cell, so each number read names
// the cell it came from.
namespace {

class Loaders : public ::testing::Test {
 protected:
  // The root is static and shared by the loaders. The path is built by joining adjacent string
  // literals, so TIDEWING_SOURCE_DIR has to be defined as a literal.
  void SetUp() override { ReadTXT::root = TIDEWING_SOURCE_DIR "/tests/fixtures/tables"; }
  engine::LogCapture log;
};

TEST_F(Loaders, BattleLevelsStepsUnits) {
  DataController store;
  readData r;
  r.alldata = &store;
  r.gamelevelname = "level";
  r.gamestepname = "step";
  r.npcname = "npc";
  r.attributename = "attribute";
  r.starname = "star";
  r.piecename = "fragment";
  // The chain stops at the first reader that returns false, so the error printed belongs to that
  // one. ASSERT is needed because the checks below index into the lists without looking at their
  // size again.
  ASSERT_TRUE(r.readlevel() && r.readstep() && r.readNPC() && r.readattribute() && r.readstar() &&
              r.readpiece())
      << r.lasterror();

  ASSERT_EQ(store.DataLevel.size(), 2u);
  const GameLevel& l = store.DataLevel[1];
  // Index 1 is table row 2, so 202 is row 2, column 2. The steps take columns 4 to 6, the stars 7
  // to 9, and the two drops are pairs of columns, 13 with 14 and 15 with 16.
  EXPECT_EQ(l.jidi1id, 202);
  EXPECT_EQ(l.jidi2id, 203);
  EXPECT_EQ(l.gamestepid, (std::vector<int32_t>{204, 205, 206}));
  EXPECT_EQ(l.starid, (std::vector<int32_t>{207, 208, 209}));
  EXPECT_EQ(l.success_exp, 210);
  EXPECT_EQ(l.success_gold, 211);
  EXPECT_EQ(l.energy, 212);
  ASSERT_EQ(l.dropitem.size(), 2u);
  EXPECT_EQ(l.dropitem[0].dropid, 213);
  EXPECT_EQ(l.dropitem[0].gailv, 214);
  EXPECT_EQ(l.dropitem[1].dropid, 215);
  EXPECT_EQ(l.dropitem[1].gailv, 216);

  ASSERT_EQ(store.DataStep.size(), 2u);
  const GameStep& full = store.DataStep[0];
  EXPECT_EQ(full.ID, 100);
  // Text cells follow the same idea as the numbers, with t1_1 standing for row 1, column 1.
  EXPECT_EQ(full.hitinfo, "t1_1");
  EXPECT_EQ(full.steptype, 102);
  // The pairs of identifier and count fill columns 5 to 16. Without the limit of six, the enemy
  // list would run on into the friendly pairs that start at column 17.
  ASSERT_EQ(full.enemy_id_num.size(), 6u);  // stops after the sixth pair
  EXPECT_EQ(full.enemy_id_num[0].ID, 105);
  EXPECT_EQ(full.enemy_id_num[0].num, 106);
  EXPECT_EQ(full.enemy_id_num[5].ID, 115);
  EXPECT_EQ(full.enemy_id_num[5].num, 116);
  ASSERT_EQ(full.fri_id_num.size(), 6u);
  EXPECT_EQ(full.fri_id_num[0].ID, 117);  // column 17 is the first friendly identifier
  EXPECT_EQ(full.fri_id_num[5].num, 128);
  EXPECT_FLOAT_EQ(full.timelimit, 129.0f);
  const GameStep& sparse = store.DataStep[1];
  // A cell read by the pattern would give t2_1 here and 229 for the time limit. The space and the
  // -1 are what the loader supplies instead.
  EXPECT_EQ(sparse.hitinfo, " ");
  EXPECT_TRUE(sparse.enemy_id_num.empty());  // column 5 empty, even with 7 and 8 filled
  // Each side has its own list, so the missing enemies do not keep the friendly pair in column 17
  // from being read.
  ASSERT_EQ(sparse.fri_id_num.size(), 1u);
  EXPECT_EQ(sparse.fri_id_num[0].ID, 217);
  EXPECT_FLOAT_EQ(sparse.timelimit, -1.0f);

  const NpcData& n = store.DataNPC[1];
  EXPECT_EQ(n.ID, 200);
  EXPECT_EQ(n.npctype, 201);
  EXPECT_EQ(n.npcmode, 202);
  // This is still the identifier from the table; DataController::join_npc_att turns it into a list
  // position.
  EXPECT_EQ(n.attribute_id, 203);

  const Attribute& a = store.DataAttribute[0];
  EXPECT_EQ(a.ID, 100);
  EXPECT_EQ(a.curhealatt.maxhp, 101);
  EXPECT_EQ(a.curhealatt.def, 102);
  EXPECT_EQ(a.maxspeed, 103);
  EXPECT_EQ(a.curweapon.machgun, 104);
  EXPECT_EQ(a.curweapon.machgun_pen, 105);
  EXPECT_EQ(a.curweapon.missile, 106);
  EXPECT_EQ(a.curweapon.missile_pen, 107);
  // A flag cannot carry a cell number, so one row of each outcome is checked.
  EXPECT_TRUE(a.curweapon.havemiss);
  EXPECT_FALSE(store.DataAttribute[1].curweapon.havemiss);

  EXPECT_EQ(store.DataLevelstar[1].ID, 200);
  EXPECT_EQ(store.DataLevelstar[1].type, 201);
  EXPECT_EQ(store.DataLevelstar[1].sontype, 202);
  EXPECT_EQ(store.piecedata[1].id, 200);
  EXPECT_EQ(store.piecedata[1].type, 201);
  EXPECT_EQ(store.piecedata[1].templateid, 202);
  EXPECT_EQ(store.piecedata[1].description, "t2_3");
}

TEST_F(Loaders, BattleChallenges) {
  DataController store;
  readData r;
  r.alldata = &store;
  r.dtbname = "dtb";
  r.tdmname = "tdm";
  r.ffaname = "ffa";
  r.surname = "sur";
  ASSERT_TRUE(r.readDTB() && r.readTDM() && r.readFFA() && r.readSur()) << r.lasterror();

  // Single values come from the first row of a block, and the lists run down its rows. For the
  // second block that makes openlevel 1001, from row 10, column 1.
  ASSERT_EQ(store.dtbdata.size(), 2u);  // 18 rows, blocks of 9
  const DTBData& d = store.dtbdata[1];  // starts at row 10
  EXPECT_EQ(d.challdata.openlevel, 1001);
  EXPECT_EQ(d.challdata.energy, 1002);
  EXPECT_EQ(d.planeatt, 1003);
  EXPECT_EQ(d.challdata.exp, 1010);
  EXPECT_EQ(d.challdata.money, 1011);
  EXPECT_EQ(d.challdata.diamond, 1012);
  EXPECT_EQ(d.challdata.dropitem.dropid, 1013);
  EXPECT_EQ(d.challdata.dropitem.gailv, 1014);
  EXPECT_EQ(d.challdata.falseexp, 1015);
  EXPECT_EQ(d.challdata.falsemoney, 1016);
  // Column 6 is filled in all nine rows, 10 to 18, so the list has nine entries.
  EXPECT_EQ(d.buildatt, (std::vector<int32_t>{1006, 1106, 1206, 1306, 1406, 1506, 1606, 1706, 1806}));
  // The ship list may be shorter than its block: it has three entries, from column 9 of rows 10 to
  // 12.
  EXPECT_EQ(d.shipatt, (std::vector<int32_t>{1009, 1109, 1209}));

  const TDMData& t = store.tdmdata[1];
  EXPECT_EQ(t.challdata.openlevel, 201);
  EXPECT_EQ(t.challdata.energy, 202);
  EXPECT_EQ(t.planeatt, 203);
  EXPECT_EQ(t.challdata.exp, 204);
  EXPECT_EQ(t.challdata.money, 205);
  EXPECT_EQ(t.challdata.diamond, 206);
  EXPECT_EQ(t.challdata.dropitem.dropid, 207);
  EXPECT_EQ(t.challdata.dropitem.gailv, 208);
  EXPECT_EQ(t.challdata.falseexp, 209);
  EXPECT_EQ(t.challdata.falsemoney, 210);

  const FFAData& f = store.ffadata[0];
  EXPECT_EQ(f.planeatt, 103);
  EXPECT_EQ(f.challdata.dropitem.gailv, 108);
  // This table gives no falseexp, so the field stays 0, while the tdm table fills it from column
  // 9.
  EXPECT_EQ(f.challdata.falseexp, 0);

  // One record spans twenty rows, one for each wave: enemynum[19] is row 20, column 4, and
  // explist[3] is row 4, column 6.
  ASSERT_EQ(store.surdata.size(), 1u);
  const SurData& s = store.surdata[0];
  EXPECT_EQ(s.challdata.openlevel, 102);
  EXPECT_EQ(s.challdata.energy, 103);
  ASSERT_EQ(s.enemynum.size(), 20u);
  EXPECT_EQ(s.enemynum[19], 2004);
  EXPECT_EQ(s.enemyatt[0], 105);
  EXPECT_EQ(s.explist[3], 406);
  EXPECT_EQ(s.moneylist[3], 407);
  EXPECT_EQ(s.gemlist[3], 408);
  EXPECT_EQ(s.piecelist[3], 409);
  EXPECT_EQ(s.gailvlist[19], 2010);
}

// The dtb and sur tables are the ones the battle loader reads, but the menu loader takes less from
// them. It leaves the building, ship and enemy lists empty.
TEST_F(Loaders, MenuLevelsAndChallenges) {
  MenuDataController store;
  readMenuData r;
  r.menudata = &store;
  r.levelname = "menulevel";
  r.levelflagname = "levelflag";
  r.levelboxname = "levelbox";
  r.starname = "star";
  r.dtbname = "dtb";
  r.surname = "sur";
  // readlevel has to come before readlevel_flag, which writes into levels that already exist and
  // fails when there are none.
  ASSERT_TRUE(r.readlevel() && r.readlevel_flag() && r.readlevel_box() && r.readlevelstar() && r.readDTB() &&
              r.readSur())
      << r.lasterror();

  ASSERT_EQ(store.levelinfo.size(), 7u);
  const level_info& l = store.levelinfo[0];
  EXPECT_EQ(l.starid, (std::vector<int32_t>{107, 108, 109}));
  EXPECT_EQ(l.success_exp, 110);
  EXPECT_EQ(l.success_gold, 111);
  EXPECT_EQ(l.energy, 112);
  EXPECT_EQ(l.dropitem[1].dropid, 115);
  EXPECT_EQ(l.dropitem[1].gailv, 116);
  // A lock record is taken from the first level of each group of six, which gives rows 1 and 7 of
  // the seven. Its values stand in columns 17 and 18 of that level's row.
  ASSERT_EQ(store.levellockinfo.size(), 2u);  // rows 1 and 7
  EXPECT_EQ(store.levellockinfo[0].maxstar, 117);
  EXPECT_EQ(store.levellockinfo[1].maxstar, 717);
  EXPECT_EQ(store.levellockinfo[1].moneybuy, 718);
  EXPECT_EQ(store.levelinfo[1].levelflag, 201);
  // A level without a row in the flag table keeps the default 0.
  EXPECT_EQ(store.levelinfo[2].levelflag, 0);  // the flag table has two rows

  ASSERT_EQ(store.levelboxdata.size(), 1u);
  const LevelBox& box = store.levelboxdata[0];
  // The five rows are split between the two lists: boxone takes rows 1 and 2, boxtwo rows 3 to 5.
  // That is why boxtwo[2] holds 503.
  ASSERT_EQ(box.boxone.size(), 2u);
  ASSERT_EQ(box.boxtwo.size(), 3u);
  EXPECT_EQ(box.boxone[1].typeid_, 203);
  EXPECT_EQ(box.boxone[1].num, 204);
  EXPECT_EQ(box.boxtwo[2].typeid_, 503);

  EXPECT_EQ(store.dtbdata[0].planeatt, 103);
  EXPECT_TRUE(store.dtbdata[0].buildatt.empty());
  EXPECT_TRUE(store.dtbdata[0].shipatt.empty());
  const SurData& s = store.surdata[0];
  EXPECT_EQ(s.challdata.openlevel, 102);
  // The menu keeps a single drop from the first row, columns 9 and 10, where the battle loader
  // builds a list over all waves from the same columns.
  EXPECT_EQ(s.challdata.dropitem.dropid, 109);
  EXPECT_EQ(s.challdata.dropitem.gailv, 110);
  EXPECT_TRUE(s.enemynum.empty());
}

TEST_F(Loaders, MenuHangarAndRewards) {
  MenuDataController store;
  readMenuData r;
  r.menudata = &store;
  r.planename = "plane";
  r.armourname = "armour";
  r.gunname = "gun";
  r.missname = "miss";
  r.achievementname = "achievement";
  r.dailyname = "daily";
  r.dailybonusname = "dailybonus";
  r.boxname = "box";
  ASSERT_TRUE(r.readplane() && r.readarmour() && r.readgun() && r.readmiss() && r.readachievement() &&
              r.readdaily() && r.readdailybonus() && r.readbox())
      << r.lasterror();

  const plane_buy& p = store.PlaneData[1];
  EXPECT_EQ(p.id, 200);
  EXPECT_EQ(p.name, "t2_1");
  EXPECT_EQ(p.level, 202);
  EXPECT_EQ(p.hp, 203);
  EXPECT_EQ(p.unlocklevel, 204);
  EXPECT_EQ(p.unlocktype, 205);
  EXPECT_EQ(p.unlocknum, 206);
  EXPECT_EQ(p.weapons, 207);
  EXPECT_FLOAT_EQ(p.star, 208.0f);

  // Ten rows make one armour, a row for each upgrade level. hp, def and the upgrade price are read
  // from every row, so hp[9] is 1003, while the name and the unlock values come from the first row
  // only.
  ASSERT_EQ(store.ArmourData.size(), 1u);
  const weaopn_armour& a = store.ArmourData[0];
  EXPECT_EQ(a.id, 100);
  EXPECT_EQ(a.name, "t1_1");
  EXPECT_EQ(a.hp[0], 103);
  EXPECT_EQ(a.hp[9], 1003);
  EXPECT_EQ(a.def[4], 504);
  EXPECT_EQ(a.levelupgold[9], 1005);
  EXPECT_EQ(a.unlocktype, 106);
  EXPECT_EQ(a.unlocknum, 107);
  EXPECT_EQ(a.planelevel, 108);
  EXPECT_FLOAT_EQ(a.star, 109.0f);

  ASSERT_EQ(store.MachineGunData.size(), 2u);
  // Guns use the same blocks of ten, so in the second block att[0] comes from row 11 and pen[9]
  // from row 20.
  const weapon_gun& g = store.MachineGunData[1];  // starts at row 11
  EXPECT_EQ(g.id, 1100);
  EXPECT_EQ(g.name, "t11_1");
  EXPECT_EQ(g.att[0], 1103);
  EXPECT_EQ(g.pen[9], 2004);
  EXPECT_EQ(g.maxnum[1], 1205);
  EXPECT_FLOAT_EQ(g.time[2], 1306.0f);
  EXPECT_EQ(g.levelupgold[3], 1407);
  EXPECT_EQ(g.unlocktype, 1108);
  EXPECT_EQ(g.unlocknum, 1109);
  EXPECT_EQ(g.planelevel, 1110);
  EXPECT_FLOAT_EQ(g.star, 1111.0f);

  // This table has no levels: one row is one item, with a fixed number carried.
  const weapon_miss& m = store.YoudaodanData[0];
  EXPECT_EQ(m.id, 100);
  EXPECT_EQ(m.name, "t1_1");
  EXPECT_EQ(m.num, 102);
  EXPECT_EQ(m.unlocktype, 103);
  EXPECT_EQ(m.unlocknum, 104);
  EXPECT_EQ(m.planelevel, 105);
  EXPECT_FLOAT_EQ(m.star, 106.0f);

  ASSERT_EQ(store.AchiData.size(), 2u);
  // Three rows make one achievement, and each row supplies one entry of the three arrays.
  const AchievementData& ach = store.AchiData[1];  // rows 4..6
  EXPECT_EQ(ach.id, 400);
  EXPECT_EQ(ach.num, (std::array<int32_t, 3>{404, 504, 604}));
  EXPECT_EQ(ach.rewardtype, (std::array<int32_t, 3>{405, 505, 605}));
  EXPECT_EQ(ach.rewardnum, (std::array<int32_t, 3>{406, 506, 606}));

  EXPECT_EQ(store.DayData[0].id, 100);
  EXPECT_EQ(store.DayData[0].docstr, "t1_2");
  EXPECT_EQ(store.DayData[0].rewardtype, 103);
  EXPECT_EQ(store.DayData[0].rewardnum, 104);

  // One row feeds both lists: columns 1 and 2 go to the first bonus, columns 3 and 4 to the
  // regular one.
  ASSERT_EQ(store.firstbonusdata.size(), 2u);
  ASSERT_EQ(store.bonusdata.size(), 2u);
  EXPECT_EQ(store.firstbonusdata[1].type, 201);
  EXPECT_EQ(store.firstbonusdata[1].num, 202);
  EXPECT_EQ(store.bonusdata[1].type, 203);
  EXPECT_EQ(store.bonusdata[1].num, 204);

  EXPECT_EQ(store.Box_data[1].id, 200);
  EXPECT_EQ(store.Box_data[1].minnum, 201);
  EXPECT_EQ(store.Box_data[1].maxnum, 202);
  EXPECT_EQ(store.Box_data[1].gailv, 203);
}

TEST_F(Loaders, ShortBlockAndLoadAgainEmptiesTheList) {
  DataController store;
  readData r;
  r.alldata = &store;
  r.dtbname = "dtb";
  ASSERT_TRUE(r.readDTB());
  // The second read must replace the records of the first; appending would give four.
  ASSERT_TRUE(r.readDTB());
  EXPECT_EQ(store.dtbdata.size(), 2u);

  r.dtbname = "shortblock";  // 17 data rows: the second block lacks its last row
  EXPECT_FALSE(r.readDTB());
  // The complete first block is kept although the call fails, and the two records of the earlier
  // load are gone. A false result therefore does not mean the list is unchanged.
  EXPECT_EQ(store.dtbdata.size(), 1u);
  // The message names the row where the incomplete block starts, not the one where the table ends:
  // 17 - 9 leaves 8 rows from row 10.
  EXPECT_NE(r.lasterror().find(
                "shortblock.txt: row 10: a block of 9 rows starts here but only 8 data rows are left"),
            std::string::npos)
      << r.lasterror();
}

// Table rows count from 1 and levels from 0, so row 1 belongs to level 0, which is absent because
// readlevel was not called.
TEST_F(Loaders, MenuLevelFlagWithoutItsLevel) {
  MenuDataController store;
  readMenuData r;
  r.menudata = &store;
  r.levelflagname = "levelflag";
  EXPECT_FALSE(r.readlevel_flag());
  EXPECT_NE(r.lasterror().find("row 1: there is no level 0"), std::string::npos) << r.lasterror();
}

}  // namespace
