#pragma once

#include "combat/ai/AIController.h"
#include "combat/ai/WeaponFight.h"

// An enemy building (tower, bunker, command post, radar, house) with at most one mount; it
// collapses into the ground when it dies. Its parts carry the colliders.
class BuildingAIController : public AIController {
 public:
  engine::Ref<WeaponFight> weapon;
  float intertime = 0.0f;
  bool canFight = true;

  void Start() override;
  void Update() override;
  void Reset_AI() override;

  void init_build();
  void init_info(const Attribute& curatt);
  void diedmove();
};
