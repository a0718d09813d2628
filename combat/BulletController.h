#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

class AIController;
namespace engine {
class Transform;
}

enum class BULLET_TYPE : int32_t { bullet = 0, missile = 1 };

// What a projectile hit, by the tag of the hit collider's object.
enum class HitTag : int32_t {
  water,
  Terrain,
  building,
  AIPlane,
  ship,
  buildingai,
  Player,
  friplane,
  friship,
  fribuilding,
  other
};

// Base of the pooled projectiles: side, damage, shooter, target and flight clock.
class BulletController : public engine::Behaviour {
 public:
  BULLET_TYPE bullettype = BULLET_TYPE::bullet;
  // -1 the player, 0 and up the shooter's pool index.
  int parent = -1;
  int hitDamage = 0;
  int penetrationVal = 0;
  // Shots of the player and the friendly forces; false for enemy shots.
  bool isplayerbullet = true;
  float movespeed = 0.0f;
  engine::Ref<AIController> targetAI;
  engine::Ref<engine::Transform> targetTra;
  engine::Ref<engine::Transform> m_transform;
  engine::Vector3 endpos;
  bool isshot = false;
  float shotouttime = 0.0f;
  int limitedtime = 3;

  // The point lies in front of the main camera (false without one).
  static bool InviewPos(engine::Vector3 point);
  static HitTag ClassifyTag(std::string_view tag);

  // One swept test of the path covered since previousPosition. Paths shorter than minCheckDis
  // are merged into the next step (previousPosition stays); otherwise one ray over the path,
  // and previousPosition moves on. True on a hit, with hitInfo filled.
  static bool SweepStep(engine::Vector3 current, engine::Vector3& previousPosition, engine::Vector3& movedir,
                        float& movedis, float minCheckDis, int layerMask, engine::RaycastHit& hitInfo);

 protected:
  BulletController() = default;
  BulletController(const BulletController&) = default;
};
