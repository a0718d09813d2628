#pragma once

#include "combat/BulletController.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

// A hit-test probe: the projectiles' swept ray test on its own object, printing what it hits
// on the sea and on the ground.
class CheckCollision : public engine::Behaviour {
 public:
  engine::Ref<BulletController> theweapon;
  int layerMask = engine::Physics::DefaultRaycastLayers;
  float minCheckDis = 1.0f;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  engine::Vector3 previousPosition;
  engine::Vector3 movedir;
  float movedis = 0.0f;
  engine::RaycastHit hitInfo;
};
