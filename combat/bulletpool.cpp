#include "combat/bulletpool.h"

#include "engine/core/Time.h"

void bulletpool::Awake() {
  if (!instance) instance = this;
}

void bulletpool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void bulletpool::Update() {
  if (!haveplayershot) return;
  playertimeshot += engine::Time::deltaTime;
  if (playertimeshot > intervaltime) {
    haveplayershot = false;
    playertimeshot = 0.0f;
  }
}

bulletmove* bulletpool::GetplayerBullet() {
  if (haveplayershot) return nullptr;
  tempbullet = lists.Take(originalbullet, transform(), true);
  if (tempbullet) haveplayershot = true;
  return tempbullet;
}

void bulletpool::RecycleBullet(bulletmove* b) {
  if (b) lists.Recycle(b);
}
