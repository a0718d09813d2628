/*
 * Keeps the enemy units of a battle in one list, AIList, and reuses them. The spawning methods get
 * a unit through forcepool, enlist it, set it up and place it; its index in the list then
 * identifies it for targets, kill credit and HUD slots. Each frame Update first keeps or picks the
 * player's aim target, then walks the list to refresh markers, red missile locks and the live
 * counts passed to the battle mode. Without the player's transform from initinfo no aim target or
 * lock is found.
 */
#include "combat/ai/AIPool.h"

#include <limits>

#include "battle/DefendTheBase.h"
#include "battle/FightingTask.h"
#include "battle/SurvivalChanllenge.h"
#include "battle/UIController.h"
#include "battle/UIweaponCDcon.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/BuildingAIController.h"
#include "combat/ai/ForcePoolSteps.h"
#include "combat/ai/FriendPool.h"
#include "combat/ai/ShipController.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"

using engine::Transform;
using engine::Vector3;

// The position in these three tables is the kind number that init_aiplane, init_aiship and
// init_build take, so reordering them changes what a record spawns.
const std::array<const char*, 2> AIPool::planepaths = {"Planes/F22_AI", "Planes/F2000_AI"};
const std::array<const char*, 3> AIPool::shippaths = {"Ships/smallship_AI", "Ships/bigship_AI",
                                                      "Ships/mujian_AI"};
const std::array<const char*, 9> AIPool::buildpaths = {
    "Building/hgtw_AI",     "Building/bunker_AI",    "Building/zhihuibu_AI",
    "Building/Xinhaota_AI", "Building/LeiDa_AI",     "Building/fangzi1_AI",
    "Building/fangzi2_AI",  "Building/seabuild1_AI", "Building/seabuild2_AI"};

namespace {

AI_TYPE KindOf(const AIController& u) {
  return u.ai_type;
}

bool IsBuilding(AI_TYPE t) {
  return t != AI_TYPE::aiplane && t != AI_TYPE::aiship;
}

}  // namespace

void AIPool::Awake() {
  if (!instance) instance = this;
  AiPlane_num = AiShip_num = AiBuild_num = 0;
}

void AIPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AIPool::initinfo(float dis, Transform* tra) {
  playerFightDis = dis;
  PlayerTra = tra;
}

int AIPool::check_ai_name(std::string_view strname) const {
  return forcepool::FreeByName(AIList, strname);
}

int AIPool::check_ai_type(AI_TYPE needtype) const {
  return forcepool::FreeByKind(AIList, needtype, KindOf);
}

// backindex goes from this call to Enlist, so enlist a unit before asking for the next one.
AIController* AIPool::GetUnit(const char* path, int& counter, int cap, bool anyFighter) {
  return forcepool::GetUnit(AIList, backindex, path, counter, cap, anyFighter, KindOf);
}

void AIPool::Enlist(AIController* unit, int& radarindex) {
  forcepool::Enlist(AIList, unit, backindex, ailist_index, radarindex);
}

AI_plane* AIPool::SpawnFighter(const char* path, int cap, bool anyFighter, const Attribute& curatt) {
  AIController* got = GetUnit(path, AiPlane_num, cap, anyFighter);
  // The cast gives null both when GetUnit found nothing and when the unit isn't an AI_plane;
  // callers then stop spawning, and fighters already placed stay.
  AI_plane* fighter = dynamic_cast<AI_plane*>(got);
  if (!fighter) return nullptr;
  tempobj = fighter->gameObject();
  fighter->transform()->SetParent(planeParent.get(), false);
  // The index first, so that the health bar refreshed by the set-up is the fighter's own.
  Enlist(fighter, minimap_plane_index);
  fighter->init_plane();
  fighter->init_info(curatt);
  fighter->changeHP();
  return fighter;
}

AI_plane* AIPool::SpawnAnyFighter(const Attribute& curatt) {
  // If a fighter is free, anyFighter lets it be taken whatever its template. Only otherwise is a
  // template drawn, with even odds between the two, or the first one when forcepool is capped.
  if (check_ai_type(AI_TYPE::aiplane) >= 0)
    return SpawnFighter(planepaths[0], LowQuality_limitnum[0], true, curatt);
  const char* path = planepaths[0];
  if (!forcepool::Capped() && engine::Random::RangeInclusive(0, 1) == 0) path = planepaths[1];
  return SpawnFighter(path, LowQuality_limitnum[0], false, curatt);
}

template <class U>
void AIPool::SpawnSurface(const char* path, int num, int& counter, int cap, Transform* parent,
                          int& radarindex, const Attribute& curatt, const std::vector<PosRot>* posrot,
                          bool boss) {
  // forcepool runs the loop; the three callbacks supply what is particular to this pool: where a
  // unit comes from, how it is enlisted and how the boss is noted.
  forcepool::SpawnSurface<U>(
      num, parent, curatt, posrot, [&] { return GetUnit(path, counter, cap, false); },
      [&](U* unit) {
        tempobj = unit->gameObject();
        Enlist(unit, radarindex);
      },
      [&](U* unit) {
        if (!boss) return;
        ishaveboss = true;
        // If more than one boss is noted, the latest stays in bossai, the one CheckBoss watches.
        bossai = unit;
      });
}

void AIPool::creat_AI(const NPC_ID_num& id_num) {
  forcepool::SpawnGroup(
      id_num,
      [this](int k, int n, const Attribute& a, const std::vector<PosRot>* p) { init_aiplane(k, n, a, p); },
      [this](int k, int n, const Attribute& a, const std::vector<PosRot>* p) { init_aiship(k, n, a, p); },
      [this](int k, int n, const Attribute& a, const std::vector<PosRot>* p) { init_build(k, n, a, p); });
}

void AIPool::init_aiplane(int planetype, int planenum, const Attribute& curatt,
                          const std::vector<PosRot>* posrot) {
  if (planetype < 0 || planetype > 1) {
    engine::Debug::LogError(forcepool::Where() + ": fighter kind " + std::to_string(planetype) +
                            " has no template, spawn skipped");
    return;
  }
  if (!forcepool::EnoughPoints(posrot, planenum, "an enemy fighter group")) return;
  // When capped, kind 1 falls back to the first template, so one model serves both kinds.
  const char* path = planetype == 1 && !forcepool::Capped() ? planepaths[1] : planepaths[0];
  for (int i = 0; i < planenum; ++i) {
    AI_plane* fighter = SpawnFighter(path, LowQuality_limitnum[0], false, curatt);
    if (!fighter) return;
    forcepool::Place(fighter->transform(), posrot, i);
  }
}

void AIPool::init_aiship(int shiptype, int shipnum, const Attribute& curatt,
                         const std::vector<PosRot>* posrot) {
  if (shiptype < 0 || shiptype >= static_cast<int>(shippaths.size())) {
    engine::Debug::LogError(forcepool::Where() + ": warship kind " + std::to_string(shiptype) +
                            " has no template, spawn skipped");
    return;
  }
  if (!forcepool::EnoughPoints(posrot, shipnum, "an enemy warship group")) return;
  SpawnSurface<ShipController>(shippaths[static_cast<size_t>(shiptype)], shipnum, AiShip_num,
                               LowQuality_limitnum[1], shipParent.get(), minimap_ship_index, curatt, posrot,
                               false);
}

void AIPool::init_build(int buildtype, int buildnum, const Attribute& curatt,
                        const std::vector<PosRot>* posrot) {
  if (buildtype < 0 || buildtype >= static_cast<int>(buildpaths.size())) {
    engine::Debug::LogError(forcepool::Where() + ": building kind " + std::to_string(buildtype) +
                            " has no template, spawn skipped");
    return;
  }
  if (!forcepool::EnoughPoints(posrot, buildnum, "an enemy building group")) return;
  // Building kind 2 is the one marked as boss.
  SpawnSurface<BuildingAIController>(buildpaths[static_cast<size_t>(buildtype)], buildnum, AiBuild_num,
                                     LowQuality_limitnum[2], buildingParent.get(), minimap_build_index,
                                     curatt, posrot, buildtype == 2);
}

void AIPool::creat_plane_fixed(int num, int attnum, const std::vector<PosRot>& pr) {
  const Attribute* att = forcepool::AttributeAt(attnum);
  if (!att || !forcepool::EnoughPoints(&pr, num, "the enemy fighters")) return;
  for (int i = 0; i < num; ++i) {
    AI_plane* fighter = SpawnAnyFighter(*att);
    if (!fighter) return;
    forcepool::Place(fighter->transform(), &pr, i);
  }
}

void AIPool::creat_plane_random(Transform* playertr, int num, int attnum) {
  const Attribute* att = forcepool::AttributeAt(attnum);
  if (!att || !playertr) return;
  for (int i = 0; i < num; ++i) {
    AI_plane* fighter = SpawnAnyFighter(*att);
    if (!fighter) return;
    Transform* t = fighter->transform();
    // Turn first, then place: the position is offset along the right axis of tempobj, which
    // SpawnFighter set to this fighter, so its heading must already be final. In the tutorial it
    // flies the player's way; otherwise it heads the opposite way.
    if (GlobalInf::gamefirst) {
      t->SetForward(playertr->forward());
      t->SetPosition(Cal_Pos_guide(*playertr));
    } else {
      t->SetForward(-playertr->forward());
      t->SetPosition(Cal_Pos(*playertr));
    }
  }
}

Vector3 AIPool::Cal_Pos(const Transform& bastra) {
  return forcepool::Spread(bastra, tempobj ? tempobj->transform()->right() : Vector3::right(), false);
}

Vector3 AIPool::Cal_Pos_back(const Transform& bastra) {
  return forcepool::Spread(bastra, tempobj ? tempobj->transform()->right() : Vector3::right(), true);
}

// The spot is 100 along tempobj's right and 50 up: with the player at (0, 600, 0) and right (1, 0,
// 0) it is (100, 650, 0).
Vector3 AIPool::Cal_Pos_guide(const Transform& bastra) const {
  const Vector3 right = tempobj ? tempobj->transform()->right() : Vector3::right();
  return bastra.position() + right * 100.0f + Vector3::up() * 50.0f;
}

// Brings back each fighter whose object is switched off. It is reset, turned and placed before
// SetActive, so it appears already re-armed and in its new place; tempobj is set first because
// Cal_Pos_back reads its right axis.
void AIPool::aiplane_reset(Transform* player_tra) {
  if (!player_tra) return;
  for (const auto& ref : AIList) {
    AIController* unit = ref.get();
    if (!unit || unit->ai_type != AI_TYPE::aiplane || unit->gameObject()->activeSelf()) continue;
    tempobj = unit->gameObject();
    unit->Reset_AI();
    unit->transform()->SetForward(player_tra->forward());
    unit->transform()->SetPosition(Cal_Pos_back(*player_tra));
    unit->gameObject()->SetActive(true);
  }
}

// Only hands over a free fighter already in the list: it neither creates nor resets one, and gives
// null when none is free.
AIController* AIPool::ship_creat_plane() {
  const int i = check_ai_type(AI_TYPE::aiplane);
  return i >= 0 ? AIList[static_cast<size_t>(i)].get() : nullptr;
}

AIController* AIPool::calaitarget(Vector3 pos, bool isplane, int listindex, bool isai) {
  if (AIList.empty()) return nullptr;
  float best = 0.0f;
  AIController* choice = forcepool::PickTarget(AIList, pos, isplane, listindex, KindOf, best);
  if (!isai) return choice;
  plane_smothfollow* player = plane_smothfollow::instance;
  // For an AI seeker the player wins when nearer: a unit at 800 and the player at 500 give null,
  // and AIController::findTarget then takes the player.
  if (choice && player && player->m_Transform &&
      Vector3::Distance(player->m_Transform->position(), pos) < best) {
    return nullptr;
  }
  return choice;
}

// Only isdie counts as lost here; a unit that is merely hidden is not passed off as dead.
bool AIPool::check_list_num(int typeID) const {
  return forcepool::AllLost(AIList, typeID, KindOf, [](const AIController& u) { return u.isdie; });
}

bool AIPool::CheckBoss() const {
  return bossai && !bossai->isdie;
}

void AIPool::SetAllFalse() {
  forcepool::KillTowers(AIList, KindOf);
}

std::vector<planefightinfo> AIPool::GetFightInfo() const {
  return forcepool::FightInfos(AIList, KindOf);
}

void AIPool::DisableAllAI() {
  forcepool::DisableAll(AIList);
  ishaveboss = false;
}

void AIPool::EnableAllAI() {
  forcepool::EnableAll(AIList, [](AIController& u) { u.Reset_AI(); });
}

void AIPool::Update() {
  // A target dropped by checkAIM is replaced by setCurAim on the next frame at the earliest, since
  // only one of them runs per frame.
  if (!curaimAI) {
    setCurAim();
  } else {
    checkAIM();
  }
  showflaghp_frame_dir();
}

namespace {

// The angle between the player's nose and the direction to a point (0 when they coincide).
float OffNose(const Transform& player, Vector3 point) {
  const Vector3 to = point - player.position();
  if (to.sqrMagnitude() < 1e-12f) return 0.0f;
  return Vector3::Angle(player.forward(), to);
}

}  // namespace

// Picks in two passes: live units within fight range and ahead of the camera, then the nearest of
// them within 30 degrees of the nose. A unit at 400 but 35 degrees off loses to one at 900 and 10
// degrees off.
void AIPool::setCurAim() {
  if (!PlayerTra) return;
  const Vector3 player = PlayerTra->position();
  if (!AIList.empty()) {
    // The battle camera: the player's main camera.
    const engine::Camera* cam = engine::Camera::main();
    canfightlist.clear();
    for (const auto& ref : AIList) {
      AIController* u = ref.get();
      if (!u || !u->IsLive()) continue;
      if (Vector3::Distance(u->BodyPosition(), player) >= playerFightDis) continue;
      // A depth of zero or less is behind the camera; without a camera the test is left out.
      if (cam && cam->WorldToScreenPoint(u->BodyPosition()).z <= 0.0f) continue;
      canfightlist.emplace_back(u);
    }
    if (!canfightlist.empty()) {
      curaimAI = nullptr;
      mindis = std::numeric_limits<float>::infinity();
      for (const auto& ref : canfightlist) {
        AIController* u = ref.get();
        if (OffNose(*PlayerTra, u->BodyPosition()) > 30.0f) continue;
        tempdis = Vector3::Distance(u->BodyPosition(), player);
        if (tempdis < mindis) {
          mindis = tempdis;
          curaimAI = u;
        }
      }
      if (curaimAI) return;
    }
  }
  // Reached only with no target in view. A newly picked one returns above, and checkAIM draws its
  // markers on the next frame.
  if (UIController* ui = UIController::instance) {
    ui->setAIaim(Vector3::zero(), false, AI_TYPE::aiplane);
    ui->missileframe_yellow(Vector3::zero(), 0, false);
  }
}

void AIPool::checkAIM() {
  AIController* u = curaimAI.get();
  // Nothing is drawn for a lost target; its old markers last until setCurAim hides them or
  // checkAIM draws the next target's.
  if (!PlayerTra || !u->IsLive()) {
    curaimAI = nullptr;
    return;
  }
  const float d = Vector3::Distance(u->BodyPosition(), PlayerTra->position());
  // With a fight range of 2000 the lead point shows up to 1000, the yellow frame up to 2000.
  if (d <= 0.5f * playerFightDis) {
    u->showAim_ai();
  } else if (UIController::instance) {
    UIController::instance->setAIaim(Vector3::zero(), false, AI_TYPE::aiplane);
  }
  u->showMissileAI_yellow();
  // The same 30 degrees as in setCurAim, so a target is dropped once it could no longer be picked.
  // At exactly the fight range a held target stays, though a new one isn't picked there.
  if (d > playerFightDis || OffNose(*PlayerTra, u->BodyPosition()) > 30.0f) curaimAI = nullptr;
  if (u->isdie) curaimAI = nullptr;
}

void AIPool::showflaghp_frame_dir() {
  // The counts and the player's curAIList are rebuilt from nothing every frame, in list order.
  ai_active_num = 0;
  build_num = 0;
  plane_smothfollow* player = plane_smothfollow::instance;
  UIController* ui = UIController::instance;
  if (player) player->curAIList.clear();
  const int missiles = ui && ui->weaponUIcon ? ui->weaponUIcon->cur_missile : 0;
  for (size_t i = 0; i < AIList.size(); ++i) {
    AIController* u = AIList[i].get();
    if (!u) continue;
    const bool live = u->IsLive();
    if (!live) {
      u->disappearhp_dir();
      u->disappearframe();
      u->minimapflag_dis();
    } else {
      u->showHPanddir();
      u->showframe();
      u->minimapflag();
      // Counts live units of every kind, buildings included; build_num is a part of it.
      ++ai_active_num;
      if (IsBuilding(u->ai_type)) ++build_num;
    }
    if (!ui || !player) continue;
    // The multi-target missile locks: the first three live units within half the fight range.
    const int index = static_cast<int>(i);
    const bool near =
        PlayerTra && Vector3::Distance(u->BodyPosition(), PlayerTra->position()) < 0.5f * playerFightDis;
    // Locks go by list order, not distance: with units 0, 2, 5 and 7 near and each call returning
    // true, 0, 2 and 5 get them. A unit for which missilelockai_red returns false doesn't use up
    // one of the three places.
    if (player->curAIList.size() >= 3 || !live || !near) {
      ui->missilelockai_red(index, false);
    } else if (ui->missilelockai_red(index, true)) {
      player->curAIList.emplace_back(u);
    }
    ui->setred_flag_showbtn(!player->curAIList.empty() && missiles > 0);
  }
  if (GlobalInf::gamefirst) return;
  // Reported after the loop, so the battle modes get the finished counts and not a partial one.
  if (GlobalInf::gamemode == TASKMODE::chanllenge) {
    if (SurvivalChanllenge::instance) SurvivalChanllenge::instance->CheckNum(ai_active_num);
    if (DefendTheBase::instance) DefendTheBase::instance->CheckbuildNum(build_num);
  } else if (FightingTask::instance) {
    FightingTask::instance->CheckNum(ai_active_num);
  }
}

// ai_index names the killer: -2 nobody, -1 the player, else an index into AIList. fri_index names
// the victim: -1 the player, else an enemy's index when the player kills or isInternalInjury is
// set, and a friendly unit's otherwise. Returns the line shown on the HUD, or an empty string when
// none is written.
std::string AIPool::check_fightinfo(AI_TYPE dietype, int ai_index, int fri_index) {
  infostr.clear();
  const auto& ai = GlobalInf::ai_names;
  const auto& fri = GlobalInf::fri_names;
  if (ai_index == -2) return infostr;
  if (ai_index == -1) {
    if (plane_smothfollow::instance) plane_smothfollow::instance->change_fightinfo(dietype);
    // Lines are written in challenges only; a campaign level keeps the tallies.
    if (GlobalInf::gamemode != TASKMODE::chanllenge) return infostr;
    infostr = "[00FF00]you[-] kill [FF0000]" + forcepool::CallSign(ai, fri_index) + "[-]";
  } else {
    if (ai_index < -1 || ai_index >= static_cast<int>(AIList.size())) return infostr;
    AIController* killer = AIList[static_cast<size_t>(ai_index)].get();
    if (!killer) return infostr;
    killer->change_fightinfo(dietype);
    if (GlobalInf::gamemode != TASKMODE::chanllenge) return infostr;
    std::string label;
    switch (killer->ai_type) {
      case AI_TYPE::aiplane:
        label = "[FF0000]" + forcepool::CallSign(ai, ai_index) + "[-]";
        break;
      case AI_TYPE::aihgtw:
      case AI_TYPE::aibunker:
        label = "[FF0000]Tower[-]";
        break;
      case AI_TYPE::aiship:
        label = "[FF0000]Warship[-]";
        break;
      default:
        break;
    }
    if (fri_index == -1) {
      infostr = label + " kill [00FF00]you[-]";
    } else if (GlobalInf::isInternalInjury) {
      // Killer and victim are both enemies here, so both names come from ai_names and both are
      // red.
      infostr = "[FF0000]" + forcepool::CallSign(ai, ai_index) + "[-] kill [FF0000]" +
                forcepool::CallSign(ai, fri_index) + "[-]";
    } else {
      // The victim is on the friendly side: a fighter is named by its call sign, towers and
      // warships by kind, and the remaining kinds count as the base.
      switch (dietype) {
        case AI_TYPE::aiplane:
          infostr = label + " kill [0000FF]" + forcepool::CallSign(fri, fri_index) + "[-]";
          break;
        case AI_TYPE::aihgtw:
        case AI_TYPE::aibunker:
          infostr = label + " destroyed [0000FF]Tower[-]";
          break;
        case AI_TYPE::aiship:
          infostr = label + " destroyed [0000FF]Warship[-]";
          break;
        default:
          infostr = label + " destroyed your base";
          break;
      }
    }
  }
  if (UIController::instance) UIController::instance->show_fight_info(infostr);
  return infostr;
}
