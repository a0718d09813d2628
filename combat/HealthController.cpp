/*
 * Keeps the hit points of a unit between filling, hits and death. A lethal hit pins them at zero
 * and marks the unit dead until set_heal or resetheal refills it.
 */
#include "combat/HealthController.h"

#include <algorithm>
#include <cstdint>

void HealthController::Start() {
  // A resetheal that ran earlier has already filled the hit points.
  if (isinit) return;
  isdied = false;
  isinit = true;
  CurrentHP = MaxHP;
}

void HealthController::set_heal(heal_att curheal) {
  MaxHP = CurrentHP = curheal.maxhp;
  ArmorVal = curheal.def;
  isdied = false;
}

void HealthController::resetheal() {
  CurrentHP = MaxHP;
  isdied = false;
  isinit = true;
}

bool HealthController::getDamage(int32_t hurtval, int32_t penetrationVal) {
  // In 64 bits: a large piercing value squared must not wrap round into a heal.
  const int64_t d = static_cast<int64_t>(penetrationVal) - ArmorVal;
  // With 50 hurt, penetration 30 against armour 10 gives 50 + 400 / 10 = 90; penetration 10
  // against armour 30 gives 50 - 20 = 30. When armour would absorb the whole hit, one percent of
  // the maximum is taken.
  int64_t damage = 0;
  if (d >= 0) {
    damage = hurtval + d * d / 10;
  } else if (hurtval + d >= 1) {
    damage = hurtval + d;
  } else {
    damage = MaxHP / 100;
  }
  const int64_t left = static_cast<int64_t>(CurrentHP) - damage;
  CurrentHP = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
  if (CurrentHP <= 0) {
    CurrentHP = 0;
    isdied = true;
    isinit = false;
    return true;
  }
  isdied = false;
  return false;
}

bool HealthController::check_lowhp() const {
  return static_cast<float>(MaxHP) * 0.3f > static_cast<float>(CurrentHP);
}
