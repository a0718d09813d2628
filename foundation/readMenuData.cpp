/*
 * Fills the MenuDataController store from its text tables. readall() checks that there is a store
 * and then runs the readers in a fixed order, stopping at the first that returns false. One-row
 * records go through ReadRows and records spread over several rows through ReadBlocks; in both the
 * lambda gets the row where the record starts. Order matters for the level flags, which are
 * written into records that readlevel() has already made. The readers use menudata unchecked, so
 * it must be set before one is called directly.
 */
#include "foundation/readMenuData.h"

#include "foundation/MenuDataController.h"

void readMenuData::Update() {
  if (readflag) readflag = false;
}

bool readMenuData::readall() {
  if (!menudata) {
    Fail(-1, -1, "no data store to fill");
    return false;
  }
  return readlevel() && readlevel_flag() && readlevel_box() && readlevelstar() && readDTB() && readTDM() &&
         readFFA() && readSur() && readplane() && readarmour() && readgun() && readlong() && readmultiple() &&
         readmiss() && readpiece() && readachievement() && readdaily() && readdailybonus() && readbox();
}

bool readMenuData::readlevel() {
  // ReadRows is given levelinfo only, so this second list has to be emptied here; otherwise a
  // repeated load would append the locks again.
  menudata->levellockinfo.clear();
  return ReadRows(levelname, menudata->levelinfo, [this](int i, level_info& l) {
    ReadLevelRewards(i, l);
    // The first level of each island carries the island's unlock rule.
    if (i % 6 == 1) {
      // Data rows count from 1, so rows 1, 7 and 13 pass the test and become locks 0, 1 and 2.
      // BattleUI looks the locks up by island number and relies on this order.
      levellock lock;
      lock.maxstar = GetInt(i, 17);
      lock.moneybuy = GetInt(i, 18);
      menudata->levellockinfo.push_back(lock);
    }
  });
}

// Adds one column to the level records instead of creating records, hence the loop of its own. Row
// i belongs to levelinfo[i - 1] by position; before readlevel() has filled the list, row 1 already
// fails for want of level 0. If the table has fewer rows than there are levels, the remaining
// flags stay as they were.
bool readMenuData::readlevel_flag() {
  if (!InitArray(levelflagname)) return false;
  for (int i = 1; i <= LastDataRow(); ++i) {
    if (static_cast<size_t>(i - 1) >= menudata->levelinfo.size()) {
      Fail(i, -1, "there is no level " + std::to_string(i - 1) + " for this row");
      return false;
    }
    menudata->levelinfo[static_cast<size_t>(i - 1)].levelflag = GetInt(i, 1);
    if (haserror()) return false;
  }
  return true;
}

bool readMenuData::readlevel_box() {
  // Five rows make one record: the first two go to boxone and the other three to boxtwo. For a
  // block starting at row 6, rows 6 and 7 fill boxone and rows 8 to 10 fill boxtwo.
  return ReadBlocks(levelboxname, menudata->levelboxdata, 5, [this](int i, LevelBox& box) {
    for (int r = 0; r < 5; ++r) {
      RewardItem item;
      item.typeid_ = GetInt(i + r, 3);
      item.num = GetInt(i + r, 4);
      (r < 2 ? box.boxone : box.boxtwo).push_back(item);
    }
  });
}

bool readMenuData::readlevelstar() {
  return ReadStarTable(starname, menudata->starinfo);
}

bool readMenuData::readDTB() {
  return ReadDTBTable(dtbname, menudata->dtbdata, false);
}

bool readMenuData::readTDM() {
  return ReadTDMTable(tdmname, menudata->tdmdata);
}

bool readMenuData::readFFA() {
  return ReadFFATable(ffaname, menudata->ffadata);
}

bool readMenuData::readSur() {
  // A record still spans 20 rows, but only the first is read here; the per-row lists are loaded by
  // readData::readSur().
  return ReadBlocks(surname, menudata->surdata, 20, [this](int i, SurData& d) {
    d.challdata.openlevel = GetInt(i, 2);
    d.challdata.energy = GetInt(i, 3);
    ReadDrop(i, 9, d.challdata.dropitem);
  });
}

bool readMenuData::readplane() {
  return ReadRows(planename, menudata->PlaneData, [this](int i, plane_buy& p) {
    p.id = GetInt(i, 0);
    p.name = GetStr(i, 1);
    p.level = GetInt(i, 2);
    p.hp = GetInt(i, 3);
    p.unlocklevel = GetInt(i, 4);
    p.unlocktype = GetInt(i, 5);
    p.unlocknum = GetInt(i, 6);
    p.weapons = GetInt(i, 7);
    p.star = GetFloat(i, 8);
  });
}

bool readMenuData::readarmour() {
  // Ten rows describe one armour, one per upgrade level: row i + k fills index k of hp, def and
  // levelupgold. Name, unlock rule and star do not vary by level and are taken from the first row.
  return ReadBlocks(armourname, menudata->ArmourData, 10, [this](int i, weaopn_armour& a) {
    a.id = GetInt(i, 0);
    a.name = GetStr(i, 1);
    for (int k = 0; k < 10; ++k) {
      const size_t lv = static_cast<size_t>(k);
      a.hp[lv] = GetInt(i + k, 3);
      a.def[lv] = GetInt(i + k, 4);
      a.levelupgold[lv] = GetInt(i + k, 5);
    }
    a.unlocktype = GetInt(i, 6);
    a.unlocknum = GetInt(i, 7);
    a.planelevel = GetInt(i, 8);
    a.star = GetFloat(i, 9);
  });
}

bool readMenuData::readgun() {
  return ReadGunTable(gunname, menudata->MachineGunData);
}

bool readMenuData::readlong() {
  return ReadGunTable(longname, menudata->longmissileData);
}

bool readMenuData::readmultiple() {
  return ReadGunTable(multiplename, menudata->MultipleData);
}

bool readMenuData::readmiss() {
  return ReadRows(missname, menudata->YoudaodanData, [this](int i, weapon_miss& m) {
    m.id = GetInt(i, 0);
    m.name = GetStr(i, 1);
    m.num = GetInt(i, 2);
    m.unlocktype = GetInt(i, 3);
    m.unlocknum = GetInt(i, 4);
    m.planelevel = GetInt(i, 5);
    m.star = GetFloat(i, 6);
  });
}

bool readMenuData::readpiece() {
  return ReadPieceTable(piecename, menudata->piecedata);
}

bool readMenuData::readachievement() {
  // Three rows per achievement, one for each tier. Index t is also how Achi_item finds a tier,
  // with its count of claimed tiers as the index, so the rows must stand in tier order.
  return ReadBlocks(achievementname, menudata->AchiData, 3, [this](int i, AchievementData& a) {
    a.id = GetInt(i, 0);
    for (int t = 0; t < 3; ++t) {
      a.num[static_cast<size_t>(t)] = GetInt(i + t, 4);
      a.rewardtype[static_cast<size_t>(t)] = GetInt(i + t, 5);
      a.rewardnum[static_cast<size_t>(t)] = GetInt(i + t, 6);
    }
  });
}

bool readMenuData::readdaily() {
  return ReadRows(dailyname, menudata->DayData, [this](int i, DailyData& d) {
    d.id = GetInt(i, 0);
    d.docstr = GetStr(i, 2);
    d.rewardtype = GetInt(i, 3);
    d.rewardnum = GetInt(i, 4);
  });
}

bool readMenuData::readdailybonus() {
  // Cleared by hand because ReadRows is given firstbonusdata only. Each row holds two bonuses,
  // columns 1 and 2 for the first list and 3 and 4 for this one, so entry n of both lists comes
  // from the same row.
  menudata->bonusdata.clear();
  return ReadRows(dailybonusname, menudata->firstbonusdata, [this](int i, BonusData& first) {
    first.type = GetInt(i, 1);
    first.num = GetInt(i, 2);
    BonusData later;
    later.type = GetInt(i, 3);
    later.num = GetInt(i, 4);
    menudata->bonusdata.push_back(later);
  });
}

bool readMenuData::readbox() {
  return ReadRows(boxname, menudata->Box_data, [this](int i, BoxData& b) {
    b.id = GetInt(i, 0);
    b.minnum = GetInt(i, 1);
    b.maxnum = GetInt(i, 2);
    b.gailv = GetInt(i, 3);
  });
}

// Serves readgun(), readlong() and readmultiple(). Each weapon takes ten rows: columns 3 to 7 are
// read per level from row i + k, the name and columns 8 to 11 once from the first row. A changed
// column here therefore affects all three tables.
bool readMenuData::ReadGunTable(const std::string& table, std::vector<weapon_gun>& out) {
  return ReadBlocks(table, out, 10, [this](int i, weapon_gun& g) {
    g.id = GetInt(i, 0);
    g.name = GetStr(i, 1);
    for (int k = 0; k < 10; ++k) {
      const size_t lv = static_cast<size_t>(k);
      g.att[lv] = GetInt(i + k, 3);
      g.pen[lv] = GetInt(i + k, 4);
      g.maxnum[lv] = GetInt(i + k, 5);
      g.time[lv] = GetFloat(i + k, 6);
      g.levelupgold[lv] = GetInt(i + k, 7);
    }
    g.unlocktype = GetInt(i, 8);
    g.unlocknum = GetInt(i, 9);
    g.planelevel = GetInt(i, 10);
    g.star = GetFloat(i, 11);
  });
}
