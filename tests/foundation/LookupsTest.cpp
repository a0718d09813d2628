/*
 * Checks the lookups that work on loaded data: finding a piece, listing the places that drop it,
 * and building the player's fighter from its fitted items. The lists are filled by hand, and
 * progress and fittings come from the MenuPlayerprefs that the static instance points to, so each
 * test that needs them sets it first and clears it afterwards. SetGlobalWeapon writes its result
 * into GlobalInf::CurPlayerAtt, which also outlives a call, so a later call can leave earlier
 * numbers standing.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"

namespace {

PieceData Piece(int id, int type, int templateid) {
  return {id, type, templateid, std::string("p").append(std::to_string(id))};
}

// Works for the four challenge types alike, since each has a challdata with one drop and an
// opening level.
template <class T>
T Drops(int dropid, int openlevel) {
  T record;
  record.challdata.dropitem = {dropid, 50};
  record.challdata.openlevel = openlevel;
  return record;
}

TEST(PieceLookups, IndexGuards) {
  engine::LogCapture log;
  DataController dc;
  dc.piecedata = {Piece(0, 0, 5), Piece(1, 1, 6)};
  EXPECT_EQ(dc.Getpiece(1)->templateid, 6);
  // 2 is one past the end of the two pieces. The log is cleared each time so that an earlier
  // message cannot satisfy the check.
  for (int bad : {-1, -7, 2}) {
    log.Clear();
    EXPECT_EQ(dc.Getpiece(bad), nullptr);
    EXPECT_TRUE(log.Contains("not found piece!"));
  }
  MenuDataController menu;
  menu.piecedata = dc.piecedata;
  EXPECT_EQ(menu.Getdroppiece(-1), nullptr);
  EXPECT_EQ(menu.Getdroppiece(0)->id, 0);
  log.Clear();
  // The argument is compared with templateid, not used as an index: 6 belongs to the piece at
  // position 1.
  EXPECT_EQ(menu.Getpiece(6)->id, 1);  // by template identifier
  EXPECT_EQ(menu.Getpiece(9), nullptr);
  EXPECT_FALSE(log.Contains("not found piece!"));  // silently
}

TEST(PieceLookups, PlacesThatDropAPiece) {
  MenuPlayerprefs prefs;
  MenuPlayerprefs::instance = &prefs;
  prefs.curgamelevel = 1;
  MenuDataController menu;
  menu.piecedata = {Piece(0, 0, 1), Piece(1, 1, 2), Piece(2, 2, 3), Piece(3, 3, 4), Piece(4, 4, 5)};
  menu.levelinfo.resize(4);
  // A dropid of -1 marks an empty slot.
  menu.levelinfo[0].dropitem = {{3, 10}, {-1, 0}};
  menu.levelinfo[1].dropitem = {{1, 10}, {-1, 0}};
  menu.levelinfo[2].dropitem = {{3, 10}, {3, 20}};  // both slots: one entry
  menu.levelinfo[3].dropitem = {{0, 10}, {1, 20}};
  const std::vector<gotoinfo> levels = menu.Getpiecelevel(3);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].curlv, 0);
  EXPECT_FALSE(levels[0].islock);
  EXPECT_EQ(levels[1].curlv, 2);
  EXPECT_TRUE(levels[1].islock);  // beyond the furthest level 1

  menu.dtbdata = {Drops<DTBData>(4, 0), Drops<DTBData>(1, 0), Drops<DTBData>(4, 5)};
  menu.ffadata = {Drops<FFAData>(0, 0), Drops<FFAData>(0, 0), Drops<FFAData>(4, 2)};
  menu.surdata = {Drops<SurData>(2, 0), Drops<SurData>(2, 0), Drops<SurData>(2, 0)};
  menu.tdmdata = {Drops<TDMData>(4, 3), Drops<TDMData>(4, 3), Drops<TDMData>(4, 3)};
  const std::vector<gotoinfo> modes = menu.Getpiecechallenge(4);
  // A negative curlv names a mode instead of a level: -1 for dtbdata, -2 for ffadata, -4 for
  // tdmdata. surdata drops only piece 2, so it gives no entry. A mode appears once, for its first
  // matching record, and is locked when that record's openlevel is above curgamelevel.
  ASSERT_EQ(modes.size(), 3u);
  EXPECT_EQ(modes[0].curlv, -1);  // defend the base, record 0 (record 2 drops it too)
  EXPECT_FALSE(modes[0].islock);
  EXPECT_EQ(modes[1].curlv, -2);
  EXPECT_TRUE(modes[1].islock);  // 1 < openlevel 2
  EXPECT_EQ(modes[2].curlv, -4);

  // 7 selects the tdm records and 8 the dtb records. A piece dropped by several records is listed
  // once, in order of first appearance, so drops 4, 1, 4 become 4, 1.
  const std::vector<PieceData> tdm = menu.GetChallgePiece(7);
  ASSERT_EQ(tdm.size(), 1u);
  EXPECT_EQ(tdm[0].id, 4);
  const std::vector<PieceData> dtb = menu.GetChallgePiece(8);
  ASSERT_EQ(dtb.size(), 2u);
  EXPECT_EQ(dtb[0].id, 4);
  EXPECT_EQ(dtb[1].id, 1);
  EXPECT_TRUE(menu.GetChallgePiece(5).empty());
  // prefs is a local object, so the static pointer must not outlive it.
  MenuPlayerprefs::instance = nullptr;
}

class Loadout : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    MenuPlayerprefs::instance = &prefs;
    plane_buy plane;
    plane.hp = 1000;
    menu.PlaneData = {plane, plane};
    menu.ArmourData.resize(2);
    for (int lv = 0; lv < 10; ++lv) {
      menu.ArmourData[1].hp[lv] = 100 + lv;
      menu.ArmourData[1].def[lv] = 10 + lv;
    }
    // Offsets keep the columns apart: att is base + level, pen adds 20 and maxnum adds 40, so 242
    // can only be the maxnum of gun 1 at level 2.
    auto gun = [](int base) {
      weapon_gun g;
      for (int lv = 0; lv < 10; ++lv) {
        g.att[lv] = base + lv;
        g.pen[lv] = base + 20 + lv;
        g.maxnum[lv] = base + 40 + lv;
        g.time[lv] = static_cast<float>(lv) + 0.5f;
      }
      return g;
    };
    menu.MachineGunData = {gun(100), gun(200)};
    menu.longmissileData = {gun(300)};
    menu.MultipleData = {gun(400)};
    menu.YoudaodanData.resize(2);
    menu.YoudaodanData[1].num = 6;
  }
  void TearDown() override {
    MenuPlayerprefs::instance = nullptr;
    engine::PlayerPrefs::DeleteAll();
    GlobalInf::CurPlayerAtt = PlayerAtt{};
  }
  MenuPlayerprefs prefs;
  MenuDataController menu;
};

// The type keys are numbered by fighter and the level keys by item: fighter 1 carries multiple
// item 0, whose level is under multiplelockcurlv0.
TEST_F(Loadout, FromFittedItemsAndTheirLevels) {
  engine::PlayerPrefs::SetInt("armourtype1", 1);
  engine::PlayerPrefs::SetInt("armourlockcurlv1", 3);
  engine::PlayerPrefs::SetInt("guntype1", 1);
  engine::PlayerPrefs::SetInt("gunlockcurlv1", 2);
  engine::PlayerPrefs::SetInt("multipletype1", 0);
  engine::PlayerPrefs::SetInt("multiplelockcurlv0", 9);
  engine::PlayerPrefs::SetInt("misstype1", 1);
  GlobalInf::CurPlayerAtt.planeindex = 1;
  menu.SetGlobalWeapon(1);
  const PlayerAtt& att = GlobalInf::CurPlayerAtt;
  EXPECT_EQ(att.planeindex, 1);
  // The armour adds to the fighter's own 1000: level 3 of armour 1 gives 100 + 3.
  EXPECT_EQ(att.curheal.maxhp, 1103);
  EXPECT_EQ(att.curheal.def, 13);
  EXPECT_EQ(att.curweapon.machgun, 202);
  EXPECT_EQ(att.curweapon.machgun_pen, 222);
  EXPECT_EQ(att.curweapon.machgun_max, 242);
  EXPECT_FLOAT_EQ(att.curweapon.machgun_fill_time, 2.5f);
  // Nothing was stored for the long-range slot, so it falls back to item 0 at level 0.
  EXPECT_EQ(att.curweapon.missile, 300);
  EXPECT_EQ(att.curweapon.missile_max, 340);
  EXPECT_EQ(att.curweapon.missile_duo, 409);
  EXPECT_EQ(att.curweapon.missile_duo_max, 449);
  EXPECT_FLOAT_EQ(att.curweapon.missile_duo_fill_time, 9.5f);
  EXPECT_EQ(att.curweapon.youdaodan, 6);
  // Attack sums the three weapons' att values. The defence figure below is the total hp, not def.
  EXPECT_EQ(menu.Getplane_atk(1), 202 + 300 + 409);
  EXPECT_EQ(menu.Getplane_def(1), 1103);
}

TEST_F(Loadout, NoLongRangeMissileKeepsThePreviousNumbers) {
  menu.SetGlobalWeapon(0);  // fresh: armour 0, gun 0, long-range 0, nothing else
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curweapon.missile, 300);
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curweapon.missile_duo_max, 0);
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curweapon.youdaodan, 0);
  // The first store has already read its fittings, so a new one is needed for the changed
  // longtype1 to be seen.
  MenuPlayerprefs other;
  MenuPlayerprefs::instance = &other;
  engine::PlayerPrefs::SetInt("longtype1", -1);
  menu.SetGlobalWeapon(1);
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curweapon.missile, 300);
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curweapon.missile_pen, 320);
  // Only the number carried is cleared; att and pen still hold the 300 and 320 of the first call,
  // so missile_max is what shows the slot is empty.
  EXPECT_EQ(GlobalInf::CurPlayerAtt.curweapon.missile_max, 0);
}

// -1 is an ordinary empty slot, while 7 and -5 name no item and are reported. Either way the
// number carried ends at 0, and without armour the fighter keeps its bare 1000 hp.
TEST_F(Loadout, EmptyOrBrokenSlotsAreGuarded) {
  engine::LogCapture log;
  engine::PlayerPrefs::SetInt("armourtype0", -1);
  engine::PlayerPrefs::SetInt("guntype0", 7);  // past the list's end
  engine::PlayerPrefs::SetInt("multipletype0", 3);
  engine::PlayerPrefs::SetInt("misstype0", -5);
  engine::PlayerPrefs::SetInt("longlockcurlv0", 42);  // beyond the ten levels
  menu.SetGlobalWeapon(0);
  const PlayerAtt& att = GlobalInf::CurPlayerAtt;
  EXPECT_EQ(att.curheal.maxhp, 1000);
  EXPECT_EQ(att.curheal.def, 0);
  EXPECT_EQ(att.curweapon.machgun_max, 0);
  // The level is limited to the last of the ten, index 9, which gives 300 + 9.
  EXPECT_EQ(att.curweapon.missile, 309);
  EXPECT_EQ(att.curweapon.missile_duo_max, 0);
  EXPECT_EQ(att.curweapon.youdaodan, 0);
  EXPECT_TRUE(log.Contains("fighter 0 is fitted with machine gun 7, which does not exist"));
  EXPECT_TRUE(log.Contains("fighter 0 is fitted with missile lure -5"));

  log.Clear();
  // att is a reference to the global, so the checks below see the state after these calls.
  menu.SetGlobalWeapon(5);  // no such fighter: nothing changes
  EXPECT_TRUE(log.Contains("SetGlobalWeapon: no saved state for fighter 5"));
  EXPECT_EQ(att.curheal.maxhp, 1000);
  menu.SetGlobalWeapon(-1);
  EXPECT_EQ(att.curheal.maxhp, 1000);
}

}  // namespace
