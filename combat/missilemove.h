#pragma once

#include "combat/BulletController.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"

class AIController;
class Fri_AIController;
class Effectobj;

// A pooled missile: accelerates to its top speed, homes on its target and keeps the target's
// list of locked missiles up to date; explodes on its first hit or at the end of its lifetime.
class missilemove : public BulletController {
 public:
  // Entered in its target's lock list (a unit's or the player's).
  bool ishaveaim = false;
  engine::Ref<Fri_AIController> targetai_fri;
  float maxspeed = 400.0f;
  float accspeed = 90.0f;
  engine::Ref<engine::TrailRenderer> tralline;
  int layerMask = engine::Physics::DefaultRaycastLayers;
  engine::Vector3 previousPosition;
  engine::Vector3 movedir;
  float movedis = 0.0f;
  engine::RaycastHit hitInfo;
  engine::Ref<AIController> curhitAI;
  engine::Ref<Fri_AIController> fri_curhitai;
  float minCheckDis = 1.0f;
  engine::Ref<Effectobj> tempeffectobj;

  missilemove() {
    bullettype = BULLET_TYPE::missile;
    limitedtime = 8;
  }
  missilemove(const missilemove&) = default;

  // Launches the missile at startspeed (the launcher's speed) and enters its lock.
  void shot(int buldam, int penetraVal, int parentnum, float startspeed);
  // Takes the missile out of its target's lock list (as when it lets go) and forgets all
  // three targets; the pools call it before re-launching a missile taken from flight.
  void ReleaseTargets();

  void Update() override;
  void FixedUpdate() override;

 private:
  void ReleaseLock();
  void HomeOn(engine::Vector3 body);
  void OnHit();
  void End();
  void Explode(engine::Vector3 point);
};
