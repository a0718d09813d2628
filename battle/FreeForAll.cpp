/*
 * Fills the enemy pool with fighters for a battle without sides and leaves them disabled; timeone
 * then announces the fight and timethree calls Begin. No friendly units are created here.
 */
#include "battle/FreeForAll.h"

#include "battle/ChallengeForces.h"
#include "combat/ai/AIPool.h"
#include "foundation/DataController.h"
#include "foundation/GlobalInf.h"

void FreeForAll::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  teams = false;
  const DataController* store = DataController::instance;
  const FFAData* row = store ? ChallengeForces::Tier(store->ffadata, "free for all") : nullptr;
  if (!row) return;
  // Tier has already accepted the difficulty, so 0, 1 and 2 give 5, 7 and 9 fighters.
  planenum = 5 + 2 * GlobalInf::chanllenge_mode;
  planeatt = row->planeatt;
  if (AIPool* enemy = AIPool::instance) {
    enemy->creat_plane_fixed(planenum, planeatt, store->AIStartPos);
    enemy->DisableAllAI();
  }
}

void FreeForAll::timeone() {
  Announce("All fighters are enemies. Ready to fight.");
}

void FreeForAll::timethree() {
  Begin();
}

void FreeForAll::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}

void FreeForAll::OnDestroy() {
  if (instance == this) instance = nullptr;
}
