/*
 * Sets up a timed battle over buildings and finishes it once either side has none left. MyStart
 * picks the difficulty's row and copies its attribute indexes into the members, which creat_NPC
 * then reads to fill both pools, so the copying must come first. The new units are then disabled,
 * timeone announces the goal and timethree calls Begin. Building counts come in through
 * CheckbuildNum and CheckbuildNum_fri.
 */
#include "battle/DefendTheBase.h"

#include "battle/ChallengeForces.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"

void DefendTheBase::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  const DataController* store = DataController::instance;
  const DTBData* row = store ? ChallengeForces::Tier(store->dtbdata, "defend the base") : nullptr;
  // Without a row nothing is spawned, yet instance is already set and building counts are still
  // handled.
  if (!row) return;
  planeatt = row->planeatt;
  build_att.assign(row->buildatt.begin(), row->buildatt.end());
  ship_att.assign(row->shipatt.begin(), row->shipatt.end());
  creat_NPC();
  if (AIPool::instance) AIPool::instance->DisableAllAI();
  if (FriendPool::instance) FriendPool::instance->DisableAllFri();
}

void DefendTheBase::creat_NPC() {
  const DataController* store = DataController::instance;
  AIPool* enemy = AIPool::instance;
  FriendPool* friends = FriendPool::instance;
  // All three are needed before anything spawns, so neither pool is filled alone.
  if (!store || !enemy || !friends) return;
  friends->creat_plane_random(ChallengeForces::PlayerRig(), 4, planeatt);
  enemy->creat_plane_fixed(5, planeatt, store->AIStartPos);
  // Difficulty 1 takes the sea building lists and goes on to the warships; the others take the
  // plain lists and return before them.
  const bool sea = GlobalInf::chanllenge_mode == 1;
  ChallengeForces::Groups(sea ? store->DataBuild_AI_sea : store->DataBuild_AI, build_att, "building",
                          [enemy](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                            enemy->init_build(k, n, a, p);
                          });
  ChallengeForces::Groups(sea ? store->DataBuild_Fri_sea : store->DataBuild_Fri, build_att, "building",
                          [friends](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                            friends->init_build(k, n, a, p);
                          });
  if (!sea) return;
  ChallengeForces::Groups(store->sea_ship_AI, ship_att, "warship",
                          [enemy](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                            enemy->init_aiship(k, n, a, p);
                          });
  ChallengeForces::Groups(store->sea_ship_Fri, ship_att, "warship",
                          [friends](int k, int n, const Attribute& a, const std::vector<PosRot>* p) {
                            friends->init_friship(k, n, a, p);
                          });
}

void DefendTheBase::timeone() {
  Announce("Defend your buildings and destroy theirs.");
}

void DefendTheBase::timethree() {
  Begin();
}

void DefendTheBase::CheckbuildNum(int num) {
  // Both sides' counts end up here, so a zero from either finishes the battle; one that arrives
  // while timebegin is set is ignored.
  if (num == 0 && !timebegin && !FinishState) FinishState = true;
}

void DefendTheBase::CheckbuildNum_fri(int num) {
  CheckbuildNum(num);
}

void DefendTheBase::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}

void DefendTheBase::OnDestroy() {
  if (instance == this) instance = nullptr;
}
