/*
 * Fills the DataController store from its text tables. readall() checks that there is a store,
 * then chains the table readers with &&, so the first one to return false ends the run. Each
 * reader names its table and target list and passes a lambda that copies the cells of row i into
 * the record it is given; some leave that to a shared ReadTXT table reader. The readers use
 * alldata without a check of their own, so it must be set before one is called directly.
 */
#include "foundation/readData.h"

#include "foundation/DataController.h"

void readData::Update() {
  if (readflag) readflag = false;
}

bool readData::readall() {
  if (!alldata) {
    Fail(-1, -1, "no data store to fill");
    return false;
  }
  return readlevel() && readstep() && readNPC() && readattribute() && readstar() && readpiece() &&
         readDTB() && readTDM() && readFFA() && readSur();
}

bool readData::readlevel() {
  return ReadRows(gamelevelname, alldata->DataLevel, [this](int i, GameLevel& l) {
    l.jidi1id = GetInt(i, 2);
    l.jidi2id = GetInt(i, 3);
    for (int j = 4; j <= 6; ++j) l.gamestepid.push_back(GetInt(i, j));
    ReadLevelRewards(i, l);
  });
}

bool readData::readstep() {
  // The columns are laid out back to back: six pairs take two columns each, so the enemy side
  // fills 5 to 16, the friendly side 17 to 28, and the time limit follows in 29.
  return ReadRows(gamestepname, alldata->DataStep, [this](int i, GameStep& s) {
    s.ID = GetInt(i, 0);
    s.hitinfo = GetStr(i, 1);
    s.steptype = GetInt(i, 2);
    // Up to six (ID, num) pairs per side, ending at the first empty ID.
    auto groups = [this, i](int first, std::vector<NPC_ID_num>& out) {
      for (int k = 0; k < 6; ++k) {
        NPC_ID_num group;
        // For the third enemy group first is 5 and k is 2, so the ID comes from column 9 and the
        // number from column 10.
        group.ID = GetInt(i, first + 2 * k);
        if (group.ID == -1 || haserror()) return;
        group.num = GetInt(i, first + 2 * k + 1);
        out.push_back(std::move(group));
      }
    };
    groups(5, s.enemy_id_num);
    groups(17, s.fri_id_num);
    s.timelimit = GetFloat(i, 29);
  });
}

bool readData::readNPC() {
  return ReadRows(npcname, alldata->DataNPC, [this](int i, NpcData& n) {
    n.ID = GetInt(i, 0);
    n.npctype = GetInt(i, 1);
    n.npcmode = GetInt(i, 2);
    n.attribute_id = GetInt(i, 3);
  });
}

bool readData::readattribute() {
  return ReadRows(attributename, alldata->DataAttribute, [this](int i, Attribute& a) {
    a.ID = GetInt(i, 0);
    a.curhealatt.maxhp = GetInt(i, 1);
    a.curhealatt.def = GetInt(i, 2);
    a.maxspeed = GetInt(i, 3);
    a.curweapon.machgun = GetInt(i, 4);
    a.curweapon.machgun_pen = GetInt(i, 5);
    a.curweapon.missile = GetInt(i, 6);
    a.curweapon.missile_pen = GetInt(i, 7);
    // Exactly 1 means true; any other number in the cell gives false.
    a.curweapon.havemiss = GetInt(i, 8) == 1;
  });
}

bool readData::readstar() {
  return ReadStarTable(starname, alldata->DataLevelstar);
}

bool readData::readpiece() {
  return ReadPieceTable(piecename, alldata->piecedata);
}

bool readData::readDTB() {
  return ReadDTBTable(dtbname, alldata->dtbdata, true);
}

bool readData::readTDM() {
  return ReadTDMTable(tdmname, alldata->tdmdata);
}

bool readData::readFFA() {
  return ReadFFATable(ffaname, alldata->ffadata);
}

bool readData::readSur() {
  // Each record covers 20 rows. The opening level and energy come from the first row alone, while
  // every row adds one entry to each of the seven lists, so the same index in all of them means
  // the same row.
  return ReadBlocks(surname, alldata->surdata, 20, [this](int i, SurData& d) {
    d.challdata.openlevel = GetInt(i, 2);
    d.challdata.energy = GetInt(i, 3);
    for (int w = 0; w < 20; ++w) {
      const int r = i + w;
      d.enemynum.push_back(GetInt(r, 4));
      d.enemyatt.push_back(GetInt(r, 5));
      d.explist.push_back(GetInt(r, 6));
      d.moneylist.push_back(GetInt(r, 7));
      d.gemlist.push_back(GetInt(r, 8));
      d.piecelist.push_back(GetInt(r, 9));
      d.gailvlist.push_back(GetInt(r, 10));
    }
  });
}
