#include "combat/missilemove.h"

#include "combat/missilepool.h"
#include "engine/core/Time.h"

void missilemove::shot(int32_t buldam, int32_t penetraVal, int32_t parentnum, float startspeed) {
  movespeed = startspeed;
  accspeed = 50.0f;
  Launch(buldam, penetraVal, parentnum);
}

void missilemove::Update() {
  if (!isshot) return;
  const float dt = engine::Time::deltaTime;
  if (movespeed < maxspeed) {
    if (accspeed < 90.0f) accspeed += 40.0f * dt;
    movespeed += accspeed * dt;
  }
  transform()->Translate(0.0f, 0.0f, movespeed * dt);
  shotouttime += dt;
  if (shotouttime < static_cast<float>(limitedtime)) return;
  isshot = false;
  shotouttime = 0.0f;
  targetAI = nullptr;
  targetTra = nullptr;
  if (missilepool::instance) missilepool::instance->RecycleMissile(this);
}
