/*
 * Answers the menu's questions about its loaded records: which piece an id means, where a piece
 * drops, and what a fighter's fitted items add up to. The lookups combine the record lists with
 * the saved state in MenuPlayerprefs, which is asked to load the group it needs before its fields
 * are read. SetGlobalWeapon writes the combined loadout to GlobalInf for the battle, while
 * Getplane_atk and Getplane_def only return sums. The join step checks the star IDs of the levels
 * against the star list.
 */
#include "foundation/MenuDataController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/DataAssets.h"
#include "foundation/GlobalInf.h"
#include "foundation/JoinIndex.h"
#include "foundation/MenuPlayerprefs.h"

namespace {

using engine::Debug;

// The upgrade level of item `index` in its lock array (0 when the item has no lock entry),
// kept within the ten levels of the records.
template <size_t N>
size_t LevelOf(const std::array<weaponlock, N>& locks, int index) {
  if (index < 0 || static_cast<size_t>(index) >= N) return 0;
  return static_cast<size_t>(std::clamp(locks[static_cast<size_t>(index)].curlv, 0, 9));
}

// The fitted item of a slot, or null for -1; a slot past the list's end is logged and taken as none.
template <class T>
const T* Fitted(const std::vector<T>& list, int slot, int plane, const char* kind) {
  const T* item = ItemAt(list, slot);
  if (!item && slot != -1) {
    Debug::LogWarning("fighter " + std::to_string(plane) + " is fitted with " + kind + " " +
                      std::to_string(slot) + ", which does not exist; it flies without");
  }
  return item;
}

// Fits a gun-table item into its loadout numbers at its upgrade level; an empty slot carries no
// rounds and leaves the other numbers as they were.
template <size_t N>
void FitGun(const std::vector<weapon_gun>& list, int slot, const std::array<weaponlock, N>& locks, int plane,
            const char* kind, int32_t& att, int32_t& pen, int32_t& max, float& fill_time) {
  const weapon_gun* g = Fitted(list, slot, plane, kind);
  if (!g) {
    max = 0;
    return;
  }
  const size_t lv = LevelOf(locks, slot);
  att = g->att[lv];
  pen = g->pen[lv];
  max = g->maxnum[lv];
  fill_time = g->time[lv];
}

}  // namespace

void MenuDataController::Awake() {
  // The first store to wake stays registered, but the load below fills this object whether or not
  // it is the registered one.
  if (!instance) instance = this;
  if (DataAssets::loadonwake) DataAssets::LoadOrQuit(*this);
}

void MenuDataController::OnDestroy() {
  // A store that never became the instance must not clear the pointer to the one that did.
  if (instance == this) instance = nullptr;
}

const PieceData* MenuDataController::Getpiece(int id) const {
  for (const PieceData& piece : piecedata) {
    if (piece.templateid == id) return &piece;
  }
  return nullptr;
}

namespace {

// The furthest campaign level, from the saved progress.
int FurthestLevel() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  // Without saved state the player counts as being at level 0, so later places are reported as not
  // yet reached.
  if (!prefs) return 0;
  prefs->readBaseData();
  return prefs->curgamelevel;
}

}  // namespace

const PieceData* MenuDataController::Getdroppiece(int id) const {
  // The id is a position in piecedata, whereas Getpiece compares templateid, so an id meant for
  // one method does not suit the other.
  const PieceData* piece = ItemAt(piecedata, id);
  if (!piece) Debug::Log("not found piece!");
  return piece;
}

std::vector<gotoinfo> MenuDataController::Getpiecelevel(int pieceindex) const {
  const int furthest = FurthestLevel();
  std::vector<gotoinfo> places;
  for (size_t lv = 0; lv < levelinfo.size(); ++lv) {
    const std::vector<DropItem>& drops = levelinfo[lv].dropitem;
    const bool drops_it =
        std::any_of(drops.begin(), drops.end(), [&](const DropItem& d) { return d.dropid == pieceindex; });
    // The first value is true for a level the player has not reached: with furthest level 4, level
    // 4 gives false and level 5 gives true.
    if (drops_it) places.push_back({static_cast<int>(lv) > furthest, static_cast<int32_t>(lv)});
  }
  return places;
}

std::vector<gotoinfo> MenuDataController::Getpiecechallenge(int pieceindex) const {
  const int furthest = FurthestLevel();
  std::vector<gotoinfo> places;
  auto mode = [&](const auto& records, int32_t curlv) {
    // Looks at no more than the first three records of a mode and stops at the first that drops
    // the piece, so its openlevel alone decides whether the place is marked as out of reach.
    for (size_t r = 0; r < std::min<size_t>(records.size(), 3); ++r) {
      const ChallengeData& c = records[r].challdata;
      if (c.dropitem.dropid != pieceindex) continue;
      places.push_back({furthest < c.openlevel, curlv});
      return;
    }
  };
  // Negative numbers stand in the level field to tell the modes apart from campaign levels, which
  // start at 0. The call order is also the order of the result.
  mode(dtbdata, -1);
  mode(ffadata, -2);
  mode(surdata, -3);
  mode(tdmdata, -4);
  return places;
}

std::vector<PieceData> MenuDataController::GetChallgePiece(int id) const {
  std::vector<PieceData> pieces;
  auto collect = [&](const auto& records) {
    for (const auto& record : records) {
      const int dropid = record.challdata.dropitem.dropid;
      // -1 means the record drops no piece; skipping it here avoids the log line that Getdroppiece
      // writes for an id it cannot find.
      if (dropid == -1) continue;
      const PieceData* piece = Getdroppiece(dropid);
      if (!piece) continue;
      // Records may drop the same piece, so it is compared by its id and copied once, at the place
      // of its first appearance.
      const bool listed =
          std::any_of(pieces.begin(), pieces.end(), [&](const PieceData& p) { return p.id == piece->id; });
      if (!listed) pieces.push_back(*piece);
    }
  };
  switch (id) {
    case 6:
      collect(surdata);
      break;
    case 7:
      collect(tdmdata);
      break;
    case 8:
      collect(dtbdata);
      break;
    case 9:
      collect(ffadata);
      break;
    default:
      break;
  }
  return pieces;
}

void MenuDataController::SetGlobalWeapon(int curplane) const {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const plane_buy* plane = ItemAt(PlaneData, curplane);
  // The index must fit both the fighter records and the saved fighters, which are separate lists
  // and may differ in length. On failure CurPlayerAtt keeps its earlier contents.
  if (!prefs || !plane || static_cast<size_t>(curplane) >= prefs->DS_Plane.size()) {
    Debug::LogError("SetGlobalWeapon: no saved state for fighter " + std::to_string(curplane));
    return;
  }
  // Fills DS_Plane and the lock arrays on first use, so it has to run before the slots and levels
  // below are read.
  prefs->readStoreData();
  const DataSave_Plane& ds = prefs->DS_Plane[static_cast<size_t>(curplane)];
  PlayerAtt& att = GlobalInf::CurPlayerAtt;
  player_weapon& w = att.curweapon;

  if (const weaopn_armour* a = Fitted(ArmourData, ds.armourtype, curplane, "armour")) {
    const size_t lv = LevelOf(prefs->armourlock, ds.armourtype);
    // Armour adds to the fighter's own hit points: 1000 from the fighter and 200 from the armour
    // at its level give 1200. The defence value comes from the armour alone.
    att.curheal.maxhp = plane->hp + a->hp[lv];
    att.curheal.def = a->def[lv];
  } else {
    att.curheal.maxhp = plane->hp;
    att.curheal.def = 0;
  }

  FitGun(MachineGunData, ds.guntype, prefs->gunlock, curplane, "machine gun", w.machgun, w.machgun_pen,
         w.machgun_max, w.machgun_fill_time);
  FitGun(longmissileData, ds.longtype, prefs->longlock, curplane, "long-range missile", w.missile,
         w.missile_pen, w.missile_max, w.missile_fill_time);
  FitGun(MultipleData, ds.multipletype, prefs->multiplelock, curplane, "multiple-target missile",
         w.missile_duo, w.missile_duo_pen, w.missile_duo_max, w.missile_duo_fill_time);

  const weapon_miss* lure = Fitted(YoudaodanData, ds.misstype, curplane, "missile lure");
  // Lures have a fixed count with no upgrade level, and an empty slot gives none.
  w.youdaodan = lure ? lure->num : 0;
}

int MenuDataController::Getplane_atk(int curplane) const {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs || static_cast<size_t>(curplane) >= prefs->DS_Plane.size() || curplane < 0) return 0;
  prefs->readStoreData();
  const DataSave_Plane& ds = prefs->DS_Plane[static_cast<size_t>(curplane)];
  // Adds up the attack of the three gun-table slots at their upgrade levels. An empty slot adds
  // nothing and, unlike in SetGlobalWeapon, a bad slot is not logged.
  int sum = 0;
  if (const weapon_gun* g = ItemAt(MachineGunData, ds.guntype))
    sum += g->att[LevelOf(prefs->gunlock, ds.guntype)];
  if (const weapon_gun* l = ItemAt(longmissileData, ds.longtype))
    sum += l->att[LevelOf(prefs->longlock, ds.longtype)];
  if (const weapon_gun* m = ItemAt(MultipleData, ds.multipletype)) {
    sum += m->att[LevelOf(prefs->multiplelock, ds.multipletype)];
  }
  return sum;
}

int MenuDataController::Getplane_def(int curplane) const {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const plane_buy* plane = ItemAt(PlaneData, curplane);
  if (!prefs || !plane || static_cast<size_t>(curplane) >= prefs->DS_Plane.size()) return 0;
  prefs->readStoreData();
  const DataSave_Plane& ds = prefs->DS_Plane[static_cast<size_t>(curplane)];
  const weaopn_armour* a = ItemAt(ArmourData, ds.armourtype);
  // The result is hit points, the same sum SetGlobalWeapon puts in maxhp; the armour's def value
  // is not part of it.
  return plane->hp + (a ? a->hp[LevelOf(prefs->armourlock, ds.armourtype)] : 0);
}

void MenuDataController::list_join() {
  join_level_star();
}

void MenuDataController::join_level_star() {
  for (level_info& level : levelinfo) {
    for (int32_t& star : level.starid) {
      // An ID with no match is logged and the loop goes on, so the remaining stars are still
      // joined.
      if (!JoinIndex(star, starinfo, [](const LevelStar& s) { return s.ID; })) {
        Debug::Log(" can not find the ID:level--star");
      }
    }
  }
}
