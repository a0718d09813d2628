/*
 * Runs SweepStep once per physics step and logs hits on water and terrain; other tags pass
 * silently.
 */
#include "combat/CheckCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CheckCollision::OnEnable() {
  // Starts the sweep here, so re-enabling elsewhere does not cast a ray across the gap.
  previousPosition = transform()->position();
}

void CheckCollision::FixedUpdate() {
  if (!BulletController::SweepStep(transform()->position(), previousPosition, movedir, movedis, minCheckDis,
                                   layerMask, hitInfo)) {
    return;
  }
  const HitTag tag = BulletController::ClassifyTag(hitInfo.gameObject->tag);
  if (tag == HitTag::water) engine::Debug::Log("water flower");
  if (tag == HitTag::Terrain) engine::Debug::Log("terrain smoke");
}
