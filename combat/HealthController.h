#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "foundation/UnitRecords.h"

// Hit points and armour of a fighter or unit, with the penetration rule of every hit.
class HealthController : public engine::Behaviour {
 public:
  int32_t MaxHP = 0;
  int32_t CurrentHP = 0;
  int32_t ArmorVal = 0;
  bool isdied = false;
  bool isinit = false;

  void Start() override;

  void set_heal(heal_att curheal);
  void resetheal();
  // Applies one hit; true when it was lethal.
  bool getDamage(int32_t hurtval, int32_t penetrationVal);
  // Below 30 % of the maximum.
  bool check_lowhp() const;
};
