/*
 * Checks the loaded data at two moments and returns the faults as text, an empty list meaning none
 * were found. CheckTables runs before the joins, matches identifiers across tables and names the
 * table row and column of a fault. CheckStore runs after them, treats the same fields as list
 * positions and names the store field instead; for the battle store it also takes in the results
 * of CheckLayouts. Checking continues after a fault, so one call can report many. Two small
 * collector classes do the wording, one for each kind of location.
 */
#include "foundation/DataValidator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "foundation/DataController.h"
#include "foundation/MenuDataController.h"
#include "foundation/readData.h"
#include "foundation/readMenuData.h"

namespace {

// Words faults by table position. It keeps a reference to the caller's vector, which must outlive
// it.
class Faults {
 public:
  explicit Faults(std::vector<std::string>& out) : out_(out) {}
  // row/col < 0 are left out.
  void Add(const std::string& table, int row, int col, const std::string& reason) {
    std::string line = ReadTXT::TablePath(table).string();
    if (row >= 0) line += ": row " + std::to_string(row);
    if (col >= 0) line += ", column " + std::to_string(col);
    out_.push_back(line + ": " + reason);
  }
  // A shortage belongs to the table as a whole, so neither row nor column is given.
  void AtLeast(const std::string& table, size_t count, size_t needed, const std::string& what) {
    if (count < needed) {
      Add(table, -1, -1,
          "holds " + std::to_string(count) + " " + what + ", the game needs " + std::to_string(needed));
    }
  }

 private:
  std::vector<std::string>& out_;
};

// Identifier -> its first row, and a fault for each identifier used again.
template <class T, class IdOf>
std::map<int, int> Ids(Faults& f, const std::string& table, const std::vector<T>& list, IdOf idOf, int col,
                       int blocksize = 1) {
  std::map<int, int> ids;
  for (size_t i = 0; i < list.size(); ++i) {
    // A record may span several rows, and its first one is reported: with blocksize 10, record 2
    // starts in row 1 + 2 * 10 = 21.
    const int row = 1 + static_cast<int>(i) * blocksize;
    // emplace leaves an existing entry alone, so on a repeat the iterator still holds the first
    // row, which the message quotes.
    const auto [it, fresh] = ids.emplace(idOf(list[i]), row);
    if (!fresh) {
      f.Add(table, row, col,
            "identifier " + std::to_string(it->first) + " is used again (first in row " +
                std::to_string(it->second) + ")");
    }
  }
  return ids;
}

void Resolves(Faults& f, const std::string& table, int row, int col, int id, const std::map<int, int>& ids,
              const std::string& target) {
  if (!ids.count(id)) f.Add(table, row, col, std::to_string(id) + " matches no identifier in " + target);
}

// A dropid of -1 means no piece. With 10 pieces 0..9 pass and 10 is a fault; with no pieces only
// -1 passes. The test for negatives comes before the cast, which would turn them into huge sizes.
void Drop(Faults& f, const std::string& table, int row, int col, int dropid, size_t pieces) {
  if (dropid != -1 && (dropid < 0 || static_cast<size_t>(dropid) >= pieces)) {
    f.Add(table, row, col,
          "piece " + std::to_string(dropid) + " does not exist (-1 or 0.." +
              std::to_string(static_cast<int>(pieces) - 1) + ")");
  }
}

// Besides building the lookup, a call reports repeated attribute identifiers, so calling it twice
// would list those faults twice.
template <class T>
std::map<int, int> AttIds(Faults& f, const readData& r, const T& store) {
  return Ids(
      f, r.attributename, store.DataAttribute, [](const Attribute& a) { return a.ID; }, 0);
}

// Needs alldata to be set and not yet joined. The identifier maps are built first because the
// checks below resolve against them, and building them also reports repeats.
void CheckBattle(Faults& f, const readData& r) {
  const DataController& s = *r.alldata;
  const std::map<int, int> steps = Ids(
      f, r.gamestepname, s.DataStep, [](const GameStep& x) { return x.ID; }, 0);
  const std::map<int, int> npcs = Ids(
      f, r.npcname, s.DataNPC, [](const NpcData& x) { return x.ID; }, 0);
  const std::map<int, int> atts = AttIds(f, r, s);
  const std::map<int, int> stars = Ids(
      f, r.starname, s.DataLevelstar, [](const LevelStar& x) { return x.ID; }, 0);
  const std::string steptable = ReadTXT::TablePath(r.gamestepname).filename().string();
  const std::string startable = ReadTXT::TablePath(r.starname).filename().string();
  const std::string npctable = ReadTXT::TablePath(r.npcname).filename().string();
  const std::string atttable = ReadTXT::TablePath(r.attributename).filename().string();

  f.AtLeast(r.gamelevelname, s.DataLevel.size(), 48, "levels");
  for (size_t i = 0; i < s.DataLevel.size(); ++i) {
    const GameLevel& l = s.DataLevel[i];
    const int row = static_cast<int>(i) + 1;
    for (size_t k = 0; k < l.gamestepid.size(); ++k) {
      // Step references sit in neighbouring columns from 4, so the third step (k = 2) is reported
      // in column 6; stars follow the same pattern from column 7.
      Resolves(f, r.gamelevelname, row, 4 + static_cast<int>(k), l.gamestepid[k], steps, steptable);
    }
    for (size_t k = 0; k < l.starid.size(); ++k) {
      Resolves(f, r.gamelevelname, row, 7 + static_cast<int>(k), l.starid[k], stars, startable);
    }
    for (size_t k = 0; k < l.dropitem.size(); ++k) {
      // Drops are two columns apart: the first piece number is in column 13, the second in 15.
      Drop(f, r.gamelevelname, row, 13 + 2 * static_cast<int>(k), l.dropitem[k].dropid, s.piecedata.size());
    }
  }
  for (size_t i = 0; i < s.DataStep.size(); ++i) {
    const GameStep& st = s.DataStep[i];
    const int row = static_cast<int>(i) + 1;
    if (st.steptype < 0 || st.steptype > 5) f.Add(r.gamestepname, row, 2, "step type must be 0..5");
    for (size_t g = 0; g < st.enemy_id_num.size(); ++g) {
      // Each group takes two columns and the identifier is in the first of them. Enemy groups
      // start at column 5, so g = 2 is column 9; friendly groups start at 17.
      Resolves(f, r.gamestepname, row, 5 + 2 * static_cast<int>(g), st.enemy_id_num[g].ID, npcs, npctable);
    }
    for (size_t g = 0; g < st.fri_id_num.size(); ++g) {
      Resolves(f, r.gamestepname, row, 17 + 2 * static_cast<int>(g), st.fri_id_num[g].ID, npcs, npctable);
    }
  }
  for (size_t i = 0; i < s.DataNPC.size(); ++i) {
    Resolves(f, r.npcname, static_cast<int>(i) + 1, 3, s.DataNPC[i].attribute_id, atts, atttable);
    if (s.DataNPC[i].npctype < 0 || s.DataNPC[i].npctype > 2) {
      f.Add(r.npcname, static_cast<int>(i) + 1, 1, "unit type must be 0, 1 or 2");
    }
  }
  for (size_t i = 0; i < s.DataLevelstar.size(); ++i) {
    const LevelStar& st = s.DataLevelstar[i];
    const int row = static_cast<int>(i) + 1;
    if (st.type < 1 || st.type > 7) f.Add(r.starname, row, 1, "star kind must be 1..7");
    // The subtype is limited only for kinds 3 and 4; for the others its value is not looked at.
    if ((st.type == 3 || st.type == 4) && (st.sontype < 0 || st.sontype > 3)) {
      f.Add(r.starname, row, 2, "star kinds 3 and 4 take 0..3");
    }
  }
  for (size_t i = 0; i < s.piecedata.size(); ++i) {
    // DataController::Getpiece uses the number as a position in piecedata, so a gap or a swapped
    // row would hand out the wrong piece.
    if (s.piecedata[i].id != static_cast<int>(i)) {
      f.Add(r.piecename, static_cast<int>(i) + 1, 0, "piece numbers must run 0, 1, 2.. in row order");
    }
  }

  f.AtLeast(r.dtbname, s.dtbdata.size(), 3, "records");
  for (size_t i = 0; i < s.dtbdata.size(); ++i) {
    const DTBData& d = s.dtbdata[i];
    // A record covers 9 rows, so record 1 starts in row 10. Its fighter and drop are on that first
    // row, while buildings and ships go down the block: building k = 2 is in row 12.
    const int row = 1 + static_cast<int>(i) * 9;
    Resolves(f, r.dtbname, row, 3, d.planeatt, atts, atttable);
    for (size_t k = 0; k < d.buildatt.size(); ++k)
      Resolves(f, r.dtbname, row + static_cast<int>(k), 6, d.buildatt[k], atts, atttable);
    for (size_t k = 0; k < d.shipatt.size(); ++k)
      Resolves(f, r.dtbname, row + static_cast<int>(k), 9, d.shipatt[k], atts, atttable);
    Drop(f, r.dtbname, row, 13, d.challdata.dropitem.dropid, s.piecedata.size());
  }
  f.AtLeast(r.tdmname, s.tdmdata.size(), 3, "records");
  for (size_t i = 0; i < s.tdmdata.size(); ++i) {
    Resolves(f, r.tdmname, static_cast<int>(i) + 1, 3, s.tdmdata[i].planeatt, atts, atttable);
    Drop(f, r.tdmname, static_cast<int>(i) + 1, 7, s.tdmdata[i].challdata.dropitem.dropid,
         s.piecedata.size());
  }
  f.AtLeast(r.ffaname, s.ffadata.size(), 3, "records");
  for (size_t i = 0; i < s.ffadata.size(); ++i) {
    Resolves(f, r.ffaname, static_cast<int>(i) + 1, 3, s.ffadata[i].planeatt, atts, atttable);
    Drop(f, r.ffaname, static_cast<int>(i) + 1, 7, s.ffadata[i].challdata.dropitem.dropid,
         s.piecedata.size());
  }
  f.AtLeast(r.surname, s.surdata.size(), 3, "records");
  for (size_t i = 0; i < s.surdata.size(); ++i) {
    const SurData& d = s.surdata[i];
    for (size_t w = 0; w < d.enemyatt.size(); ++w) {
      // A record covers 20 rows with one wave in each: record 1, wave 4 is row 1 + 20 + 4 = 25.
      const int row = 1 + static_cast<int>(i) * 20 + static_cast<int>(w);
      Resolves(f, r.surname, row, 5, d.enemyatt[w], atts, atttable);
      // The wave number also indexes piecelist, so that list must be at least as long as enemyatt.
      Drop(f, r.surname, row, 9, d.piecelist[w], s.piecedata.size());
    }
  }
}

// Needs menudata to be set and not yet joined. The menu store has its own copies of the shared
// tables, so a fault in one of those can be reported here as well as by CheckBattle.
void CheckMenu(Faults& f, const readMenuData& r) {
  const MenuDataController& s = *r.menudata;
  const std::map<int, int> stars = Ids(
      f, r.starname, s.starinfo, [](const LevelStar& x) { return x.ID; }, 0);
  const std::string startable = ReadTXT::TablePath(r.starname).filename().string();
  f.AtLeast(r.levelname, s.levelinfo.size(), 48, "levels");
  f.AtLeast(r.levelname, s.levellockinfo.size(), 8, "island unlock rules (column 17 of every sixth row)");
  f.AtLeast(r.levelboxname, s.levelboxdata.size(), 8, "island reward boxes");
  for (size_t i = 0; i < s.levelinfo.size(); ++i) {
    const level_info& l = s.levelinfo[i];
    const int row = static_cast<int>(i) + 1;
    for (size_t k = 0; k < l.starid.size(); ++k) {
      Resolves(f, r.levelname, row, 7 + static_cast<int>(k), l.starid[k], stars, startable);
    }
    for (size_t k = 0; k < l.dropitem.size(); ++k) {
      Drop(f, r.levelname, row, 13 + 2 * static_cast<int>(k), l.dropitem[k].dropid, s.piecedata.size());
    }
  }
  // Generic because the four modes have different record types that share challdata. One drop is
  // checked for each record, on the first row of its block: survival record 2 is reported in row
  // 41.
  auto drops = [&](const std::string& table, const auto& records, int blocksize, int col) {
    f.AtLeast(table, records.size(), 3, "records");
    for (size_t i = 0; i < records.size(); ++i) {
      Drop(f, table, 1 + static_cast<int>(i) * blocksize, col, records[i].challdata.dropitem.dropid,
           s.piecedata.size());
    }
  };
  drops(r.dtbname, s.dtbdata, 9, 13);
  drops(r.tdmname, s.tdmdata, 1, 7);
  drops(r.ffaname, s.ffadata, 1, 7);
  drops(r.surname, s.surdata, 20, 9);

  f.AtLeast(r.planename, s.PlaneData.size(), 10, "fighters");
  f.AtLeast(r.armourname, s.ArmourData.size(), 8, "armour items");
  f.AtLeast(r.gunname, s.MachineGunData.size(), 10, "machine guns");
  f.AtLeast(r.longname, s.longmissileData.size(), 8, "long-range missiles");
  f.AtLeast(r.multiplename, s.MultipleData.size(), 8, "multiple-target missiles");
  f.AtLeast(r.missname, s.YoudaodanData.size(), 2, "missile lures");
  f.AtLeast(r.piecename, s.piecedata.size(), 10, "pieces");
  f.AtLeast(r.achievementname, s.AchiData.size(), 18, "achievements");
  f.AtLeast(r.dailyname, s.DayData.size(), 7, "daily tasks");
  f.AtLeast(r.dailybonusname, s.firstbonusdata.size(), 7, "days");

  // Pieces: distinct template identifiers across all kinds, each naming an item of its kind.
  struct Kind {
    // Points at the name inside the loader, which outlives this local table.
    const std::string* table;
    int blocksize;
    std::vector<std::pair<int, int>> items;  // (id, unlocktype)
  };
  // Reduces the different item types to the two fields the piece checks need, so one loop can
  // serve all six kinds.
  auto items = [](const auto& list) {
    std::vector<std::pair<int, int>> out;
    for (const auto& item : list) out.emplace_back(item.id, item.unlocktype);
    return out;
  };
  // The position in this array is the piece type: 0 fighter, 1 armour, 2 machine gun, 3 long-range
  // missile, 4 multiple-target missile, 5 lure. It is indexed with p.type below, so the order must
  // not change.
  const Kind kinds[] = {
      {&r.planename, 1, items(s.PlaneData)},        {&r.armourname, 10, items(s.ArmourData)},
      {&r.gunname, 10, items(s.MachineGunData)},    {&r.longname, 10, items(s.longmissileData)},
      {&r.multiplename, 10, items(s.MultipleData)}, {&r.missname, 1, items(s.YoudaodanData)}};
  std::map<int, int> templates;
  for (size_t i = 0; i < s.piecedata.size(); ++i) {
    const PieceData& p = s.piecedata[i];
    const int row = static_cast<int>(i) + 1;
    // A failed emplace keeps the earlier row, so the lookup in the message names the first piece
    // with this template. The map is shared by all kinds, so the same number may not appear under
    // two types.
    if (!templates.emplace(p.templateid, row).second) {
      f.Add(r.piecename, row, 2,
            "template " + std::to_string(p.templateid) + " is already unlocked by the piece in row " +
                std::to_string(templates[p.templateid]));
    }
    if (p.type < 0 || p.type > 5) {
      f.Add(r.piecename, row, 1, "piece type must be 0..5");
      // Skips the rest of this row, because the type is about to be used as an index into the six
      // kinds.
      continue;
    }
    const auto& list = kinds[p.type].items;
    if (std::none_of(list.begin(), list.end(), [&](const auto& it) { return it.first == p.templateid; })) {
      f.Add(r.piecename, row, 2,
            std::to_string(p.templateid) + " matches no item in " +
                ReadTXT::TablePath(*kinds[p.type].table).filename().string());
    }
  }
  // The reverse direction of the loop above: from the items back to the pieces that unlock them.
  for (size_t k = 0; k < 6; ++k) {
    const Kind& kind = kinds[k];
    for (size_t i = 0; i < kind.items.size(); ++i) {
      // Only items with unlocktype 2 are priced in pieces; the others need no piece.
      if (kind.items[i].second != 2) continue;
      const PieceData* piece = s.Getpiece(kind.items[i].first);
      // Finding a piece is not enough, since it could belong to another kind; its type must equal
      // k as well.
      if (!piece || piece->type != static_cast<int>(k)) {
        f.Add(*kind.table, 1 + static_cast<int>(i) * kind.blocksize, 0,
              "item " + std::to_string(kind.items[i].first) +
                  " is priced in pieces but no piece of its kind unlocks it");
      }
    }
  }

  // The default fit (item 0 of armour, gun, long-range missile) must suit every fighter.
  int lowest = std::numeric_limits<int>::max();
  // With no fighters, lowest keeps the largest int; the block below is skipped in that case.
  for (const plane_buy& p : s.PlaneData) lowest = std::min(lowest, p.level);
  auto fits = [&](const std::string& table, int planelevel, int col, const char* what) {
    // With fighter tiers 1, 2 and 5 the lowest is 1, so a first item that needs tier 1 passes and
    // one that needs tier 2 is a fault. Comparing with the lowest tier covers every fighter at
    // once.
    if (planelevel > lowest) {
      f.Add(table, 1, col,
            std::string("the first ") + what + " needs fighter tier " + std::to_string(planelevel) +
                ", above the lowest tier " + std::to_string(lowest));
    }
  };
  if (!s.PlaneData.empty()) {
    if (!s.ArmourData.empty()) fits(r.armourname, s.ArmourData[0].planelevel, 8, "armour");
    if (!s.MachineGunData.empty()) fits(r.gunname, s.MachineGunData[0].planelevel, 10, "machine gun");
    if (!s.longmissileData.empty())
      fits(r.longname, s.longmissileData[0].planelevel, 10, "long-range missile");
  }
  for (size_t i = 0; i < s.Box_data.size(); ++i) {
    if (s.Box_data[i].gailv <= 0)
      f.Add(r.boxname, static_cast<int>(i) + 1, 3, "a box weight must be above 0");
    // Equal bounds are accepted and give a fixed amount.
    if (s.Box_data[i].minnum > s.Box_data[i].maxnum)
      f.Add(r.boxname, static_cast<int>(i) + 1, 1, "minnum is above maxnum");
  }
}

}  // namespace

// Must run on unjoined stores. A loader without a store is skipped, and battle faults come before
// menu faults in the result.
std::vector<std::string> DataValidator::CheckTables(const readData& battle, const readMenuData& menu) {
  std::vector<std::string> out;
  Faults f(out);
  if (battle.alldata) CheckBattle(f, battle);
  if (menu.menudata) CheckMenu(f, menu);
  return out;
}

std::vector<std::string> DataValidator::CheckLayouts(const DataController& s, const std::string& layouts) {
  std::vector<std::string> out;
  auto add = [&](const std::string& reason) { out.push_back(layouts + ": " + reason); };
  // Here ID is the kind of a building or ship, from 0 to kinds - 1, and not a position in DataNPC
  // as it is in the steps. Only lists marked as required may not be empty.
  auto groups = [&](const std::vector<NPC_ID_num>& list, const char* name, int kinds, bool required) {
    if (required && list.empty())
      add(std::string(name) + " is empty: defend the base needs buildings on both sides");
    for (const NPC_ID_num& g : list) {
      if (g.ID < 0 || g.ID >= kinds)
        add(std::string(name) + ": kind " + std::to_string(g.ID) + " does not exist");
    }
  };
  groups(s.DataBuild_AI, "DataBuild_AI (landmap roots)", 9, true);
  groups(s.DataBuild_Fri, "DataBuild_Fri (landmap roots_fri)", 9, true);
  groups(s.DataBuild_AI_sea, "DataBuild_AI_sea (seamap roots)", 9, true);
  groups(s.DataBuild_Fri_sea, "DataBuild_Fri_sea (seamap roots_fri)", 9, true);
  // Ships have 3 kinds instead of 9, and a map may do without them.
  groups(s.sea_ship_AI, "sea_ship_AI (seamap roots_ship)", 3, false);
  groups(s.sea_ship_Fri, "sea_ship_Fri (seamap roots_ship_fri)", 3, false);
  if (s.AIStartPos.size() < 9) {
    add("AIStartPos (landmap root_start) holds " + std::to_string(s.AIStartPos.size()) +
        " poses, free for all needs 9");
  }
  for (const GameStep& step : s.DataStep) {
    auto poses = [&](const std::vector<NPC_ID_num>& list, const char* side) {
      for (size_t g = 0; g < list.size(); ++g) {
        // Each unit needs a pose: 3 units with 2 poses is a fault, while spare poses are accepted.
        // Testing num > 0 first keeps a negative count from becoming a huge size in the cast.
        if (list[g].num > 0 && list[g].pos_rot.size() < static_cast<size_t>(list[g].num)) {
          add("step" + std::to_string(step.ID) + " " + side + std::to_string(g + 1) + ": " +
              std::to_string(list[g].pos_rot.size()) + " poses for " + std::to_string(list[g].num) +
              " units");
        }
      }
    };
    poses(step.enemy_id_num, "enemy");
    poses(step.fri_id_num, "fri");
  }
  return out;
}

namespace {

// Positions farther out than this are authoring mistakes (the battle area is 8000 around its centre).
constexpr float kFarthest = 100000.0f;

// The isfinite test is needed because a NaN compares false with the limit and would pass. The
// limit applies to each axis separately, and exactly 100000 is still accepted.
bool Sane(const engine::Vector3& v) {
  for (const float c : {v.x, v.y, v.z}) {
    if (!std::isfinite(c) || std::fabs(c) > kFarthest) return false;
  }
  return true;
}

// Words faults by store field, as "where: field: reason". Both the vector and the where string are
// held by reference, so they must outlive it.
class StoreFaults {
 public:
  StoreFaults(std::vector<std::string>& out, const std::string& where) : out_(out), where_(where) {}
  void Add(const std::string& field, const std::string& reason) {
    out_.push_back(where_ + ": " + field + ": " + reason);
  }
  void Position(const std::string& field, const engine::Vector3& v) {
    if (!Sane(v)) Add(field, "not a finite position within " + std::to_string(static_cast<int>(kFarthest)));
  }
  // A list of 3 accepts 0..2. An empty list accepts nothing and the message then shows the range
  // as 0..-1.
  void Index(const std::string& field, int value, size_t size, const char* list) {
    if (value < 0 || static_cast<size_t>(value) >= size)
      Add(field, std::to_string(value) + " is not an index into " + list + " (0.." +
                     std::to_string(static_cast<int>(size) - 1) + ")");
  }
  // Accepts any type with these layout fields, so campaign levels and the gcinfo of challenge
  // records go through the same rules. The value -1 stands for no island or no base.
  template <class Layout>
  void Map(const std::string& field, const Layout& l) {
    if (l.island < -1 || l.island > 2)
      Add(field + ".island", std::to_string(l.island) + " is not an island layout (-1..2)");
    if (l.jidi1id != -1 && l.jidi1id != 2 && l.jidi1id != 3)
      Add(field + ".jidi1id", std::to_string(l.jidi1id) + " is not a friendly base (-1, 2, 3)");
    if (l.jidi2id != -1 && l.jidi2id != 0 && l.jidi2id != 1 && l.jidi2id != 4 && l.jidi2id != 5)
      Add(field + ".jidi2id", std::to_string(l.jidi2id) + " is not an enemy base (-1, 0, 1, 4, 5)");
    // Enemy base 4 with island 1 gives this fault alone; with island -1 it gives this one and the
    // next, since both rules are broken.
    if ((l.jidi2id == 4 || l.jidi2id == 5) && l.island != 2)
      Add(field + ".jidi2id", "base " + std::to_string(l.jidi2id) +
                                  " stands on the small island, which only island layout 2 has");
    if ((l.jidi1id != -1 || l.jidi2id != -1) && l.island == -1)
      Add(field + ".island", "no island layout, so its bases have nowhere to stand");
    Position(field + ".start_pr.pos", l.start_pr.pos);
    // The rotation goes through the position test, so it too must be finite and within the limit
    // on each axis.
    Position(field + ".start_pr.rot", l.start_pr.rot);
    Position(field + ".center", l.center);
  }

 private:
  std::vector<std::string>& out_;
  const std::string& where_;
};

}  // namespace

// Expects a joined store: a table identifier left over from a failed join is caught when it lies
// outside the target list.
std::vector<std::string> DataValidator::CheckStore(const DataController& s, const std::string& where) {
  std::vector<std::string> out;
  StoreFaults f(out, where);
  if (s.DataLevel.empty()) f.Add("DataLevel", "holds no campaign level");
  for (size_t i = 0; i < s.DataLevel.size(); ++i) {
    const GameLevel& l = s.DataLevel[i];
    const std::string field = "DataLevel[" + std::to_string(i) + "]";
    f.Map(field, l);
    // The count must be exactly three, yet the entries present are still checked below, so both
    // kinds of fault can show up together.
    if (l.gamestepid.size() != 3) f.Add(field + ".gamestepid", "a level has three steps");
    for (size_t k = 0; k < l.gamestepid.size(); ++k)
      f.Index(field + ".gamestepid[" + std::to_string(k) + "]", l.gamestepid[k], s.DataStep.size(),
              "DataStep");
    for (size_t k = 0; k < l.starid.size(); ++k)
      f.Index(field + ".starid[" + std::to_string(k) + "]", l.starid[k], s.DataLevelstar.size(),
              "DataLevelstar");
  }
  // Takes the four record types through one generic lambda. An empty list is a fault in itself,
  // because the loop would otherwise pass it silently.
  const auto maps = [&](const auto& list, const char* name) {
    if (list.empty()) f.Add(name, "holds no challenge map");
    for (size_t i = 0; i < list.size(); ++i)
      f.Map(std::string(name) + "[" + std::to_string(i) + "].gcinfo", list[i].gcinfo);
  };
  maps(s.surdata, "surdata");
  maps(s.tdmdata, "tdmdata");
  maps(s.dtbdata, "dtbdata");
  maps(s.ffadata, "ffadata");
  for (size_t i = 0; i < s.DataStep.size(); ++i) {
    const GameStep& step = s.DataStep[i];
    const std::string field = "DataStep[" + std::to_string(i) + "]";
    f.Position(field + ".despos", step.despos);
    const auto groups = [&](const std::vector<NPC_ID_num>& list, const char* side) {
      for (size_t g = 0; g < list.size(); ++g) {
        const std::string at = field + "." + side + "[" + std::to_string(g) + "]";
        // In a step, the group's ID is by now a position in DataNPC, checked for every group
        // whatever its unit count.
        f.Index(at + ".ID", list[g].ID, s.DataNPC.size(), "DataNPC");
        for (size_t p = 0; p < list[g].pos_rot.size(); ++p) {
          f.Position(at + ".pos_rot[" + std::to_string(p) + "].pos", list[g].pos_rot[p].pos);
        }
      }
    };
    groups(step.enemy_id_num, "enemy_id_num");
    groups(step.fri_id_num, "fri_id_num");
  }
  for (size_t i = 0; i < s.DataNPC.size(); ++i)
    f.Index("DataNPC[" + std::to_string(i) + "].attribute_id", s.DataNPC[i].attribute_id,
            s.DataAttribute.size(), "DataAttribute");
  for (size_t i = 0; i < s.AIStartPos.size(); ++i)
    f.Position("AIStartPos[" + std::to_string(i) + "].pos", s.AIStartPos[i].pos);
  // The layout faults are added at the end with the same where prefix, so one call covers the
  // whole battle store.
  for (const std::string& line : CheckLayouts(s, where)) out.push_back(line);
  return out;
}

// Also expects joined data, as starid is tested as a position in starinfo. The minimum counts were
// the business of CheckMenu; here a list only has to hold something.
std::vector<std::string> DataValidator::CheckStore(const MenuDataController& s, const std::string& where) {
  std::vector<std::string> out;
  StoreFaults f(out, where);
  if (s.levelinfo.empty()) f.Add("levelinfo", "holds no campaign level");
  if (s.PlaneData.empty()) f.Add("PlaneData", "holds no fighter");
  for (size_t i = 0; i < s.levelinfo.size(); ++i) {
    for (size_t k = 0; k < s.levelinfo[i].starid.size(); ++k) {
      f.Index("levelinfo[" + std::to_string(i) + "].starid[" + std::to_string(k) + "]",
              s.levelinfo[i].starid[k], s.starinfo.size(), "starinfo");
    }
  }
  const auto present = [&](size_t count, const char* name) {
    if (count == 0) f.Add(name, "holds no challenge difficulty");
  };
  present(s.surdata.size(), "surdata");
  present(s.tdmdata.size(), "tdmdata");
  present(s.dtbdata.size(), "dtbdata");
  present(s.ffadata.size(), "ffadata");
  return out;
}
