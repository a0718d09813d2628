#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

class missilemove;

// The kind of a unit; set on each unit's object template.
enum class AI_TYPE : int32_t {
  aiplane = 0,
  aihgtw = 1,
  aibunker = 2,
  building = 3,
  aiship = 4,
  aiboss = 5,
  smallbuild = 6
};

// Core of every enemy unit. For now only what projectiles need of it: the kind, the body,
// the missiles locked on it, the lead-aim point and a damage entry that keeps the last hit.
class AIController : public engine::Behaviour {
 public:
  bool isdie = false;
  AI_TYPE ai_type = AI_TYPE::aiplane;
  engine::Ref<engine::GameObject> bodyself;
  bool ismissileaim = false;
  engine::Ref<engine::GameObject> m_transform;
  float AIspeed = 0.0f;
  float playerbulletspeed = 0.0f;
  bool isaim = false;
  engine::Vector3 aimpos;
  engine::Ref<engine::Transform> playertra;
  int TypeIndex = 0;
  std::vector<engine::Ref<missilemove>> curaimmissilelist;

  // Hits taken and the last one (until the unit's health and death land).
  int hitcount = 0;
  int lasthurt = 0;
  int lastpene = 0;
  int lastparent = 0;
  bool lastisbullet = false;

  virtual void Reset_AI() {}
  void GetDamage(int hurt, int pene, int parent, bool isbullet);
  void addmissile(missilemove* mis);
  void decaimMissile(missilemove* mis);
  // Where the player's gun must aim to meet the unit.
  engine::Vector3 CalcAim();
  // The body's position (the unit's own when it has no body).
  engine::Vector3 BodyPosition() const;
};
