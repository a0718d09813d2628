/*
 * Lends enemy missiles and takes them back, with Update reopening the shared gate that a
 * successful request closes.
 */
#include "combat/NPCmissilepool.h"

#include "combat/PoolLists.h"

void NPCmissilepool::Awake() {
  if (!instance) instance = this;
}

void NPCmissilepool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

missilemove* NPCmissilepool::GetMissile() {
  if (haveshot) return nullptr;
  tempbullet = pool::TakeMissile(disablelist, enablelist, originalmissile.get(), transform());
  if (!tempbullet) return nullptr;
  // Set only after a missile was found, so a failed request does not delay the next.
  haveshot = true;
  return tempbullet.get();
}

void NPCmissilepool::RecycleMissile(missilemove* m) {
  pool::Recycle(enablelist, disablelist, m);
}

void NPCmissilepool::Update() {
  pool::AdvanceGate(haveshot, timeofdelshot, intervaltime);
}
