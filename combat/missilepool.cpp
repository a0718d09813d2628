/*
 * Hands out missiles and takes them back by passing its two lists to the shared pool helpers; the
 * first pool to wake holds the static instance until destroyed.
 */
#include "combat/missilepool.h"

#include "combat/PoolLists.h"

void missilepool::Awake() {
  if (!instance) instance = this;
}

void missilepool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

missilemove* missilepool::GetMissile() {
  tempbullet = pool::TakeMissile(disablelist, enablelist, originalmissile.get(), transform());
  return tempbullet.get();
}

missilemove* missilepool::GetMissileduo() {
  return GetMissile();
}

void missilepool::RecycleMissile(missilemove* m) {
  pool::Recycle(enablelist, disablelist, m);
}
