#pragma once

#include "combat/BulletController.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

class AIController;
class Fri_AIController;
class Effectobj;

// A pooled gun bullet: flies straight along its own axis and ends on its first hit or after
// its lifetime.
class bulletmove : public BulletController {
 public:
  int layerMask = engine::Physics::DefaultRaycastLayers;
  engine::Vector3 previousPosition;
  engine::Vector3 movedir;
  float movedis = 0.0f;
  engine::RaycastHit hitInfo;
  float minCheckDis = 1.0f;
  engine::Ref<AIController> curhitai;
  engine::Ref<Fri_AIController> fri_curhitai;
  engine::Ref<Effectobj> tempeffectobj;

  bulletmove() { bullettype = BULLET_TYPE::bullet; }
  bulletmove(const bulletmove&) = default;

  // Launches the bullet from where the shooter placed it; isfri for friendly shooters.
  void shot(int buldam, int penetraVal, int parentnum, bool isfri);

  void Update() override;
  void FixedUpdate() override;

 private:
  void OnHit();
  void End();
};
