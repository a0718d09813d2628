#pragma once

#include <vector>

#include "combat/ai/AIController.h"

// Core of every friendly unit. For now only what projectiles need of it (see AIController).
class Fri_AIController : public engine::Behaviour {
 public:
  bool isdie = false;
  AI_TYPE fri_type = AI_TYPE::aiplane;
  engine::Ref<engine::GameObject> bodyself;
  bool ismissileaim = false;
  engine::Ref<engine::GameObject> m_transform;
  int TypeIndex = 0;
  std::vector<engine::Ref<missilemove>> curaimmissilelist;

  // Hits taken and the last one (until the unit's health and death land).
  int hitcount = 0;
  int lasthurt = 0;
  int lastpene = 0;
  int lastparent = 0;

  virtual void Reset_Fri_AI() {}
  void GetDamage(int hurt, int pene, int parent);
  void addmissile(missilemove* mis);
  void decaimMissile(missilemove* mis);
};
