#pragma once

#include "combat/ai/Fri_AIController.h"
#include "combat/ai/WeaponFight.h"

// A friendly building with at most one mount; the twin of BuildingAIController.
class Fri_building : public Fri_AIController {
 public:
  engine::Ref<WeaponFight> weapon;
  float intertime = 0.0f;
  bool canFight = true;

  void Start() override;
  void Update() override;
  void Reset_Fri_AI() override;

  void init_build();
  void init_info(const Attribute& curatt);
  void diedmove();
};
