/*
 * Runs the display timer of a shown effect and hands the effect back to the pool when its time is
 * up.
 */
#include "combat/Effectobj.h"

#include "combat/EffectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Effectobj::showeffect() {
  isshow = true;
  curshowtime = 0.0f;
  gameObject()->SetActive(true);
}

void Effectobj::Update() {
  if (!isshow) return;
  curshowtime += engine::Time::deltaTime;
  if (curshowtime <= limitedtime) return;
  // Cleared before the hand-back, so later frames skip the timer.
  curshowtime = 0.0f;
  isshow = false;
  if (EffectPool::instance) EffectPool::instance->RecycleEffect(static_cast<int>(cureffecttype), this);
}
