/*
 * Spawns, reuses and tracks the friendly side's units, with forcepool doing the work it takes a
 * list and callbacks for. A spawn runs from a group request through GetUnit() to Enlist(), then
 * set-up and placing. Afterwards Update() walks friendlist every frame to refresh markers and
 * count buildings. friendlist is the shared base: searches return positions in it, and kill credit
 * looks the killer up by the same kind of index. tempobj carries the latest fighter into the
 * placing methods, so it must be set before they are called.
 */
#include "combat/ai/FriendPool.h"

#include <limits>

#include "battle/DefendTheBase.h"
#include "battle/UIController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/ForcePoolSteps.h"
#include "combat/ai/Fri_building.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/Fri_ship.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/GlobalInf.h"

using engine::Transform;
using engine::Vector3;

const std::array<const char*, 2> FriendPool::planepaths = {"Planes/F22_Fri", "Planes/F2000_Fri"};
const std::array<const char*, 3> FriendPool::shippaths = {"Ships/smallship_Fri", "Ships/bigship_Fri",
                                                          "Ships/mujian_Fri"};
const std::array<const char*, 9> FriendPool::buildpaths = {
    "Building/hgtw_Fri",     "Building/bunker_Fri",    "Building/zhihuibu_Fri",
    "Building/Xinhaota_Fri", "Building/LeiDa_Fri",     "Building/fangzi1_Fri",
    "Building/fangzi2_Fri",  "Building/seabuild1_Fri", "Building/seabuild2_Fri"};

namespace {

AI_TYPE KindOf(const Fri_AIController& u) {
  return u.fri_type;
}

bool IsBuilding(AI_TYPE t) {
  // Everything that is neither plane nor ship counts as a building, so a new AI_TYPE would join
  // the building count unless it is excluded here.
  return t != AI_TYPE::aiplane && t != AI_TYPE::aiship;
}

}  // namespace

void FriendPool::Awake() {
  // The first pool to wake keeps the instance; a later one does not replace it.
  if (!instance) instance = this;
  FriPlane_num = FriShip_num = FriBuild_num = 0;
}

void FriendPool::OnDestroy() {
  // Clears the pointer only if it is this pool's own, so destroying a second pool leaves the
  // active one reachable.
  if (instance == this) instance = nullptr;
}

int FriendPool::check_ai_name(std::string_view strname) const {
  return forcepool::FreeByName(friendlist, strname);
}

int FriendPool::check_ai_type(AI_TYPE needtype) const {
  return forcepool::FreeByKind(friendlist, needtype, KindOf);
}

Fri_AIController* FriendPool::GetUnit(const char* path, int& counter, int cap, bool anyFighter) {
  // backindex is passed both here and to Enlist(), so enlist a unit before asking for the next
  // one.
  return forcepool::GetUnit(friendlist, backindex, path, counter, cap, anyFighter, KindOf);
}

void FriendPool::Enlist(Fri_AIController* unit, int& radarindex) {
  // frilist_index is shared by all kinds, while radarindex is the caller's own counter for planes,
  // ships or buildings.
  forcepool::Enlist(friendlist, unit, backindex, frilist_index, radarindex);
}

Fri_plane* FriendPool::SpawnFighter(const char* path, int cap, bool anyFighter, const Attribute& curatt) {
  // The cast turns a missing unit, or one that is not a fighter, into null, and callers take null
  // as the signal to stop spawning.
  Fri_plane* fighter = dynamic_cast<Fri_plane*>(GetUnit(path, FriPlane_num, cap, anyFighter));
  if (!fighter) return nullptr;
  tempobj = fighter->gameObject();
  fighter->transform()->SetParent(planeparent.get(), false);
  // The index first, so that the health bar refreshed by the set-up is the fighter's own.
  Enlist(fighter, minimap_plane_index);
  // init_plane() does nothing on a reused fighter whose isinit is set, but init_info() still gives
  // it the new attributes.
  fighter->init_plane();
  fighter->init_info(curatt);
  fighter->changeHP();
  return fighter;
}

template <class U>
void FriendPool::SpawnSurface(const char* path, int num, int& counter, int cap, Transform* parent,
                              int& radarindex, const Attribute& curatt, const std::vector<PosRot>* posrot,
                              bool boss) {
  forcepool::SpawnSurface<U>(
      num, parent, curatt, posrot, [&] { return GetUnit(path, counter, cap, false); },
      [&](U* unit) {
        tempobj = unit->gameObject();
        Enlist(unit, radarindex);
      },
      [&](U* unit) {
        // The unit is remembered as the boss so that CheckFriBoss() can later test whether its
        // object is still active.
        if (!boss) return;
        ishaveboss = true;
        bossobj = unit->gameObject();
      });
}

void FriendPool::creat_AI_Fri(const NPC_ID_num& id_num) {
  forcepool::SpawnGroup(
      id_num,
      [this](int k, int n, const Attribute& a, const std::vector<PosRot>* p) { init_friplane(k, n, a, p); },
      [this](int k, int n, const Attribute& a, const std::vector<PosRot>* p) { init_friship(k, n, a, p); },
      [this](int k, int n, const Attribute& a, const std::vector<PosRot>* p) { init_build(k, n, a, p); });
}

void FriendPool::init_friplane(int planetype, int num, const Attribute& curatt,
                               const std::vector<PosRot>* posrot) {
  // The range check must come before the path is chosen: without it, any kind other than 1 would
  // quietly use the first template.
  if (planetype < 0 || planetype > 1) {
    engine::Debug::LogError(forcepool::Where() + ": friendly fighter kind " + std::to_string(planetype) +
                            " has no template, spawn skipped");
    return;
  }
  if (!forcepool::EnoughPoints(posrot, num, "a friendly fighter group")) return;
  // Kind 1 falls back to the first template while the pool is capped.
  const char* path = planetype == 1 && !forcepool::Capped() ? planepaths[1] : planepaths[0];
  for (int i = 0; i < num; ++i) {
    Fri_plane* fighter = SpawnFighter(path, LowQuality_limitnum[0], false, curatt);
    // One failed spawn ends the whole group; fighters already placed stay.
    if (!fighter) return;
    forcepool::Place(fighter->transform(), posrot, i);
  }
}

void FriendPool::init_friship(int shiptype, int num, const Attribute& curatt,
                              const std::vector<PosRot>* posrot) {
  if (shiptype < 0 || shiptype >= static_cast<int>(shippaths.size())) {
    engine::Debug::LogError(forcepool::Where() + ": friendly warship kind " + std::to_string(shiptype) +
                            " has no template, spawn skipped");
    return;
  }
  if (!forcepool::EnoughPoints(posrot, num, "a friendly warship group")) return;
  // The cast to size_t is valid only because negative kinds were rejected above.
  SpawnSurface<Fri_ship>(shippaths[static_cast<size_t>(shiptype)], num, FriShip_num, LowQuality_limitnum[1],
                         shipparent.get(), minimap_ship_index, curatt, posrot, false);
}

void FriendPool::init_build(int buildtype, int buildnum, const Attribute& curatt,
                            const std::vector<PosRot>* posrot) {
  if (buildtype < 0 || buildtype >= static_cast<int>(buildpaths.size())) {
    engine::Debug::LogError(forcepool::Where() + ": friendly building kind " + std::to_string(buildtype) +
                            " has no template, spawn skipped");
    return;
  }
  if (!forcepool::EnoughPoints(posrot, buildnum, "a friendly building group")) return;
  // Building kind 2 is the one registered as the boss.
  SpawnSurface<Fri_building>(buildpaths[static_cast<size_t>(buildtype)], buildnum, FriBuild_num,
                             LowQuality_limitnum[2], buildingparent.get(), minimap_build_index, curatt,
                             posrot, buildtype == 2);
}

void FriendPool::creat_plane_random(Transform* playertr, int num, int attnum) {
  const Attribute* att = forcepool::AttributeAt(attnum);
  // An unknown attribute number or a missing player means no wingmen and no error message.
  if (!att || !playertr) return;
  for (int i = 0; i < num; ++i) {
    Fri_plane* fighter = nullptr;
    // If check_ai_type() finds a fighter to reuse, any fighter will do, so anyFighter is true and
    // the path matters less. Otherwise a template is picked: an even draw between the two, or the
    // first one while capped.
    if (check_ai_type(AI_TYPE::aiplane) >= 0) {
      fighter = SpawnFighter(planepaths[0], LowQuality_limitnum[0], true, *att);
    } else {
      const char* path = planepaths[0];
      if (!forcepool::Capped() && engine::Random::RangeInclusive(0, 1) == 0) path = planepaths[1];
      fighter = SpawnFighter(path, LowQuality_limitnum[0], false, *att);
    }
    if (!fighter) return;
    // The heading is set before the position because Cal_Pos_near() reads this fighter's right
    // vector through tempobj; in the other order the sideways offset would follow its old heading.
    fighter->transform()->SetForward(playertr->forward());
    fighter->transform()->SetPosition(Cal_Pos_near(*playertr));
  }
}

Vector3 FriendPool::Cal_Pos_near(const Transform& bastra) {
  // Offsets are drawn without replacement, so six wingmen in a row get six different sideways
  // places before the list refills.
  if (rightval.empty()) rightval = {-600, -300, -10, 10, 300, 600};
  const Vector3 flat = forcepool::FlatForward(bastra);
  indextemp = engine::Random::RangeInclusive(0, static_cast<int>(rightval.size()) - 1);
  // With a full list, index 2 gives -10 and leaves five values. If the last draw is then 3, the
  // fighter sits 10 units to the left and 150 units along the flattened heading.
  valueright = rightval[static_cast<size_t>(indextemp)];
  rightval.erase(rightval.begin() + indextemp);
  Vector3 anchor = bastra.position();
  // A player more than flyrange_AI + 1000 from the centre is not used as the anchor. With a range
  // of 5000, a player 6500 out gets wingmen near centerpoint instead.
  if (Vector3::Distance(anchor, GlobalInf::centerpoint) >
      static_cast<float>(GlobalInf::flyrange_AI) + 1000.0f)
    anchor = GlobalInf::centerpoint;
  const Vector3 right = tempobj ? tempobj->transform()->right() : Vector3::right();
  return anchor + right * static_cast<float>(valueright) +
         flat * (50.0f * static_cast<float>(engine::Random::RangeInclusive(0, 5)));
}

Vector3 FriendPool::Cal_Pos_back(const Transform& bastra) {
  return forcepool::Spread(bastra, tempobj ? tempobj->transform()->right() : Vector3::right(), true);
}

void FriendPool::friplane_reset(Transform* player_tra) {
  if (!player_tra) return;
  for (const auto& ref : friendlist) {
    Fri_AIController* unit = ref.get();
    // Only fighters whose object is switched off are brought back; active ones keep their position
    // and state.
    if (!unit || unit->fri_type != AI_TYPE::aiplane || unit->gameObject()->activeSelf()) continue;
    tempobj = unit->gameObject();
    unit->Reset_Fri_AI();
    // As with new wingmen, the heading must be set before Cal_Pos_back() reads the right vector.
    unit->transform()->SetForward(player_tra->forward());
    unit->transform()->SetPosition(Cal_Pos_back(*player_tra));
    // Activated last, so the fighter does not appear at its old place or with its old state.
    unit->gameObject()->SetActive(true);
  }
}

Fri_AIController* FriendPool::ship_creat_plane() {
  const int i = check_ai_type(AI_TYPE::aiplane);
  // Hands out the fighter without resetting or activating it; Fri_ship does the rest through
  // take_off().
  return i >= 0 ? friendlist[static_cast<size_t>(i)].get() : nullptr;
}

Fri_AIController* FriendPool::calfirhttarget(Vector3 pos, bool isplane) {
  if (friendlist.empty()) return nullptr;
  float best = 0.0f;
  Fri_AIController* choice = forcepool::PickTarget(friendlist, pos, isplane, -1, KindOf, best);
  plane_smothfollow* player = plane_smothfollow::instance;
  // Null can also mean that the player is the closer target. If the chosen unit is 800 away and
  // the player 500, the result is null; at equal distance the unit wins.
  if (choice && player && player->m_Transform &&
      Vector3::Distance(player->m_Transform->position(), pos) < best) {
    return nullptr;
  }
  return choice;
}

bool FriendPool::check_list_num(int typeID) const {
  return forcepool::AllLost(friendlist, typeID, KindOf,
                            [](const Fri_AIController& u) { return !u.gameObject()->activeSelf(); });
}

bool FriendPool::CheckFriBoss() const {
  // False both when no boss was ever spawned and when its object is switched off.
  return bossobj && bossobj->activeSelf();
}

void FriendPool::SetAllFalse() {
  forcepool::KillTowers(friendlist, KindOf);
}

std::vector<planefightinfo> FriendPool::GetFightInfo() const {
  return forcepool::FightInfos(friendlist, KindOf);
}

void FriendPool::DisableAllFri() {
  forcepool::DisableAll(friendlist);
  // Only the flag is cleared; bossobj keeps its reference.
  ishaveboss = false;
}

void FriendPool::EnableAllFri() {
  forcepool::EnableAll(friendlist, [](Fri_AIController& u) { u.Reset_Fri_AI(); });
}

void FriendPool::Update() {
  showFri_hp_dir();
}

void FriendPool::showFri_hp_dir() {
  // Counted afresh each frame, so LiveBuildings() is complete only after the loop has finished.
  buildnum = 0;
  for (const auto& ref : friendlist) {
    Fri_AIController* u = ref.get();
    if (!u) continue;
    // Dead or inactive units have their markers hidden every frame, since a unit can drop out at
    // any moment without telling the HUD.
    if (!u->IsLive()) {
      u->disappearhp_dir();
      u->minimapdis();
      continue;
    }
    u->showHPanddir();
    u->minimapshow();
    if (IsBuilding(u->fri_type)) ++buildnum;
  }
  // Reported even when the count is 0, so the defence mode also learns that the last building is
  // gone.
  if (GlobalInf::gamemode == TASKMODE::chanllenge && DefendTheBase::instance)
    DefendTheBase::instance->CheckbuildNum_fri(buildnum);
}

std::string FriendPool::check_fightinfo(AI_TYPE dietype, int fri_index, int ai_index) {
  infostr.clear();
  const auto& ai = GlobalInf::ai_names;
  const auto& fri = GlobalInf::fri_names;
  // -2 stands for no killer: no tally changes and no line is written.
  if (fri_index == -2) return infostr;
  std::string label;
  if (fri_index == -1) {
    // The player's tally is raised before the mode check, so campaign kills count although they
    // produce no text.
    if (plane_smothfollow::instance) plane_smothfollow::instance->change_fightinfo(dietype);
    // Lines are written in challenges only; a campaign level keeps the tallies.
    if (GlobalInf::gamemode != TASKMODE::chanllenge) return infostr;
    label = "[00FF00]you[-]";
  } else {
    // Rejects any index outside friendlist before it is used. With 4 units, 3 is accepted and 4
    // returns an empty line.
    if (fri_index < -1 || fri_index >= static_cast<int>(friendlist.size())) return infostr;
    Fri_AIController* killer = friendlist[static_cast<size_t>(fri_index)].get();
    if (!killer) return infostr;
    // Credit goes to the killer even if it has died since firing, because only a null entry is
    // refused.
    killer->change_fightinfo(dietype);
    if (GlobalInf::gamemode != TASKMODE::chanllenge) return infostr;
    switch (killer->fri_type) {
      case AI_TYPE::aiplane:
        label = "[0000FF]" + forcepool::CallSign(fri, fri_index) + "[-]";
        break;
      case AI_TYPE::aihgtw:
      case AI_TYPE::aibunker:
        label = "[0000FF]Tower[-]";
        break;
      case AI_TYPE::aiship:
        label = "[0000FF]Warship[-]";
        break;
      default:
        break;
    }
  }
  switch (dietype) {
    case AI_TYPE::aiplane:
      // The victim's call sign comes from ai_names by ai_index, the killer's from fri_names by
      // fri_index; swapping them would name the wrong side.
      infostr = label + " kill [FF0000]" + forcepool::CallSign(ai, ai_index) + "[-]";
      break;
    case AI_TYPE::aihgtw:
    case AI_TYPE::aibunker:
      infostr = label + " destroyed [FF0000]Tower[-]";
      break;
    case AI_TYPE::aiship:
      infostr = label + " destroyed [FF0000]Warship[-]";
      break;
    default:
      infostr = label + " destroyed the enemy base";
      break;
  }
  // The line is returned even when there is no UIController to show it.
  if (UIController::instance) UIController::instance->show_fight_info(infostr);
  return infostr;
}
