/*
 * Sets up the two sides of a team match and lets them fight once the intro ends. MyStart picks the
 * data row, creates both squads with its planeatt and switches them off; timethree calls Begin,
 * which enables them.
 */
#include "battle/TeamDeathmatch.h"

#include "battle/ChallengeForces.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "foundation/DataController.h"

void TeamDeathmatch::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  const DataController* store = DataController::instance;
  const TDMData* row = store ? ChallengeForces::Tier(store->tdmdata, "team death match") : nullptr;
  // Without a row no fighters are created, but the intro and the match clock still run.
  if (!row) return;
  planeatt = row->planeatt;
  AIPool* enemy = AIPool::instance;
  FriendPool* friends = FriendPool::instance;
  if (friends) friends->creat_plane_random(ChallengeForces::PlayerRig(), 4, planeatt);
  if (enemy) enemy->creat_plane_fixed(5, planeatt, store->AIStartPos);
  if (friends) friends->DisableAllFri();
  if (enemy) enemy->DisableAllAI();
}

void TeamDeathmatch::timeone() {
  Announce("Fight with your team.");
}

void TeamDeathmatch::timethree() {
  Begin();
}

void TeamDeathmatch::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}

void TeamDeathmatch::OnDestroy() {
  if (instance == this) instance = nullptr;
}
