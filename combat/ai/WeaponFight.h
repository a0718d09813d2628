#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class AIController;
class Fri_AIController;
class bulletmove;
class missilemove;

// One gun or missile mount of a warship or building of either side. It turns toward the target
// handed over by its owner and fires only at targets above it: a gun in bursts of 11 bullets,
// a launcher one missile, each followed by an 8 s cool-down.
class WeaponFight : public engine::Behaviour {
 public:
  static constexpr int executionOrder = 11;

  engine::Ref<engine::Transform> m_transform;
  engine::Ref<engine::Transform> fighttarget;
  bool ismachinegun = true;
  bool isfight = false;
  engine::Ref<engine::Transform> shotpoint;
  bool isfriendweapon = false;
  float fightdisance = 2000.0f;
  float machineshotspeed = 900.0f;
  bool isshot = false;
  float intervaltime = 8.0f;
  float curtime = 0.0f;
  engine::Ref<Fri_AIController> target_fri;
  engine::Ref<AIController> target_ai;
  int parent_num = 0;
  engine::Vector3 dir;
  float angle = 0.0f;
  engine::Vector3 playeraim;
  engine::Ref<bulletmove> curbullet;
  engine::Ref<missilemove> curmissile;
  int curbulletnum = 0;
  int maxbulletnum = 10;
  int hurtdamage = 0;
  int penetrationVal = 0;

  void Start() override;
  void Update() override;
  // One firing step at the target.
  void fight();
};
