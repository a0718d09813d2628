#pragma once

#include <cstdint>

#include "combat/ai/AIController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

enum class BULLET_TYPE : int32_t { bullet = 0, missile = 1 };

// Base of the pooled projectiles: who shot, what it does on a hit, its side, speed and target.
class BulletController : public engine::Behaviour {
 public:
  BULLET_TYPE bullettype = BULLET_TYPE::bullet;
  int32_t parent = 0;
  int32_t hitDamage = 0;
  int32_t penetrationVal = 0;
  bool isplayerbullet = false;
  float movespeed = 0.0f;
  engine::Ref<AIController> targetAI;
  engine::Ref<engine::Transform> targetTra;
  engine::Ref<engine::Transform> m_transform;
  engine::Vector3 endpos;
  bool isshot = false;
  float shotouttime = 0.0f;
  int32_t limitedtime = 3;

 protected:
  // Shared launch steps: the shooter, the hit values, in flight and shown.
  void Launch(int32_t damage, int32_t penetration, int32_t shooter);
};
