#pragma once

#include <vector>

#include "combat/ai/AIController.h"
#include "combat/ai/WeaponFight.h"

class AI_plane;

// An enemy warship: sails straight ahead, hands its target to its mounts, launches fighters
// when it is a carrier, and sinks when it dies. Its parts carry the colliders.
class ShipController : public AIController {
 public:
  std::vector<engine::Ref<WeaponFight>> weaponlist;
  float intertime = 0.0f;
  bool canFight = true;
  engine::Ref<engine::Transform> takeoffstart;
  engine::Ref<engine::Transform> takeoffend;
  bool ismujian = false;
  float timecheck = 0.0f;
  engine::Ref<AIController> temp_ai;
  engine::Ref<AI_plane> tempaiplane;

  void Start() override;
  void Update() override;
  void Reset_AI() override;

  void init_ship();
  void init_info(const Attribute& curatt);
  void movefun();
  void Check_plane();
  void diedmove();
};
