/*
 * Lends bullets to the player and to friendly shooters, each group behind its own timed gate, and
 * moves them between the free and the active list.
 */
#include "combat/bulletpool.h"

#include "combat/PoolLists.h"

void bulletpool::Awake() {
  if (!instance) instance = this;
}

void bulletpool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bulletmove* bulletpool::GetplayerBullet() {
  if (haveplayershot) return nullptr;
  bulletmove* b = pool::TakeFirst(disablelist);
  if (!b && pool::StrongTier()) b = pool::Grow<bulletmove>(originalbullet.get(), transform());
  // As a last resort the player's gun takes over a bullet from the active list; GetBullet has no
  // such fallback.
  if (!b) b = pool::TakeFirst(enablelist);
  tempbullet = b;
  if (!b) return nullptr;
  enablelist.emplace_back(b);
  haveplayershot = true;
  return b;
}

bulletmove* bulletpool::GetBullet() {
  if (haveshot) return nullptr;
  bulletmove* b = pool::TakeFirst(disablelist);
  if (!b && pool::StrongTier()) b = pool::Grow<bulletmove>(originalbullet.get(), transform());
  tempbullet = b;
  if (!b) return nullptr;
  enablelist.emplace_back(b);
  // Closed only after a success, so a failed request does not cost the shooters a waiting
  // interval.
  haveshot = true;
  return b;
}

void bulletpool::RecycleBullet(bulletmove* b) {
  pool::Recycle(enablelist, disablelist, b);
}

void bulletpool::Update() {
  pool::AdvanceGate(haveshot, timeofdelshot, intervaltime);
  pool::AdvanceGate(haveplayershot, playertimeshot, intervaltime);
}
