#include "combat/missilepool.h"

void missilepool::Awake() {
  if (!instance) instance = this;
}

void missilepool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

missilemove* missilepool::GetMissile() {
  tempbullet = lists.Take(originalmissile, transform(), true);
  return tempbullet;
}

void missilepool::RecycleMissile(missilemove* m) {
  if (m) lists.Recycle(m);
}
