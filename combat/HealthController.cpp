#include "combat/HealthController.h"

void HealthController::Start() {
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
  const int32_t d = penetrationVal - ArmorVal;
  int32_t damage = 0;
  if (d >= 0) {
    damage = hurtval + d * d / 10;
  } else if (hurtval + d >= 1) {
    damage = hurtval + d;
  } else {
    damage = MaxHP / 100;
  }
  CurrentHP -= damage;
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
