#pragma once

#include <vector>

#include "combat/ai/Fri_AIController.h"
#include "combat/ai/WeaponFight.h"

class Fri_plane;

// A friendly warship: it never moves; hands its target to its mounts, launches friendly fighters
// when it is a carrier, and sinks when it dies.
class Fri_ship : public Fri_AIController {
 public:
  std::vector<engine::Ref<WeaponFight>> weaponlist;
  float intertime = 0.0f;
  bool canFight = true;
  engine::Ref<engine::Transform> takeoffstart;
  engine::Ref<engine::Transform> takeoffend;
  bool ismujian = false;
  float timecheck = 0.0f;
  engine::Ref<Fri_AIController> temp_ai;
  engine::Ref<Fri_plane> tempaiplane;

  void Start() override;
  void Update() override;
  void Reset_Fri_AI() override;

  void init_ship();
  void init_info(const Attribute& curatt);
  void Check_plane();
  void diedmove();
};
