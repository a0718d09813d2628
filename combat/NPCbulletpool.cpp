/*
 * Lends enemy bullets from a free list and takes them back, with one timed gate between shots.
 * GetBullet closes the gate and Update opens it again.
 */
#include "combat/NPCbulletpool.h"

#include "combat/PoolLists.h"

void NPCbulletpool::Awake() {
  if (!instance) instance = this;
}

void NPCbulletpool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bulletmove* NPCbulletpool::GetBullet() {
  if (haveshot) return nullptr;
  bulletmove* b = pool::TakeFirst(disablelist);
  if (!b && pool::StrongTier() && static_cast<int>(enablelist.size()) <= maxgrowflight) {
    b = pool::Grow<bulletmove>(originalbullet.get(), transform());
  }
  tempbullet = b;
  if (!b) return nullptr;
  enablelist.emplace_back(b);
  // Closed only when a bullet is handed out; a refused request costs no waiting time.
  haveshot = true;
  return b;
}

void NPCbulletpool::RecycleBullet(bulletmove* b) {
  pool::Recycle(enablelist, disablelist, b);
}

void NPCbulletpool::Update() {
  pool::AdvanceGate(haveshot, timeofdelshot, intervaltime);
}
