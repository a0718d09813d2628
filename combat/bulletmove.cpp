#include "combat/bulletmove.h"

#include "combat/bulletpool.h"
#include "engine/core/Time.h"

void bulletmove::shot(int32_t buldam, int32_t penetraVal, int32_t parentnum, bool isfri) {
  (void)isfri;
  Launch(buldam, penetraVal, parentnum);
}

void bulletmove::Update() {
  if (!isshot) return;
  const float dt = engine::Time::deltaTime;
  transform()->Translate(0.0f, 0.0f, movespeed * dt);
  shotouttime += dt;
  if (shotouttime < static_cast<float>(limitedtime)) return;
  targetAI = nullptr;
  isshot = false;
  shotouttime = 0.0f;
  if (bulletpool::instance) bulletpool::instance->RecycleBullet(this);
}
