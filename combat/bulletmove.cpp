/*
 * Flies a pooled bullet and settles its hit. After shot arms it, Update moves it frame by frame
 * and FixedUpdate checks the stretch covered since the last check; OnHit deals damage by the tag
 * of the object hit. Both a hit and the lifetime limit lead to End, which disarms the bullet
 * through isshot and hands it back to its side's pool.
 */
#include "combat/bulletmove.h"

#include "combat/EffectPool.h"
#include "combat/NPCbulletpool.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/BuildingAIController.h"
#include "combat/ai/Fri_building.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/Fri_ship.h"
#include "combat/ai/ShipController.h"
#include "combat/bulletpool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/GlobalInf.h"

using engine::Vector3;

namespace {

// The unit component of T on the hit object's parent (warship and building parts).
template <class T>
T* OnParent(const engine::RaycastHit& hit) {
  // Callers must test the result, as the hit object may have no parent.
  engine::Transform* parent = hit.transform ? hit.transform->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void bulletmove::shot(int buldam, int penetraVal, int parentnum, bool isfri) {
  m_transform = transform();
  parent = parentnum;
  // Restarts the sweep at the muzzle; otherwise the first check would begin where this pooled
  // bullet ended its last flight.
  previousPosition = transform()->position();
  hitDamage = buldam;
  penetrationVal = penetraVal;
  // The player's bullet with a target works out its own aim point. Without one it keeps the
  // direction it was placed in, since the next test is false for it.
  if (isplayerbullet && targetAI) {
    endpos = targetAI->CalcAim();
    transform()->LookAt(endpos);
  }
  // Friendly and enemy shooters must have set endpos before calling shot.
  if (isfri || !isplayerbullet) transform()->LookAt(endpos);
  isshot = true;
  shotouttime = 0.0f;
  gameObject()->SetActive(true);
}

void bulletmove::Update() {
  if (!isshot) return;
  const float dt = engine::Time::deltaTime;
  transform()->Translate(Vector3::forward() * (movespeed * dt));
  shotouttime += dt;
  if (shotouttime >= static_cast<float>(limitedtime)) End();
}

void bulletmove::FixedUpdate() {
  if (!isshot) return;
  // Checking the path and not just the end point matters at speed: at 900 units a second a bullet
  // covers 18 units in 0.02 s and could pass through a thin collider.
  if (SweepStep(transform()->position(), previousPosition, movedir, movedis, minCheckDis, layerMask,
                hitInfo)) {
    OnHit();
  }
}

void bulletmove::OnHit() {
  EFFECTTYPE effect = EFFECTTYPE::bulletwater;
  bool showEffect = false;
  const engine::GameObject* hitobj = hitInfo.gameObject;
  switch (ClassifyTag(hitobj->tag)) {
    case HitTag::water:
      showEffect = true;
      break;
    case HitTag::Terrain:
    case HitTag::building:
      effect = EFFECTTYPE::bulletterrain;
      showEffect = true;
      break;
    case HitTag::AIPlane:
      // Enemy bullets hurt enemy fighters only while isInternalInjury is set; warships and
      // buildings have no such exception.
      if (isplayerbullet || GlobalInf::isInternalInjury) {
        curhitai = hitobj->GetComponent<AI_plane>();
        if (curhitai) curhitai->GetDamage(hitDamage, penetrationVal, parent, true);
      }
      break;
    case HitTag::ship:
      effect = EFFECTTYPE::bulletterrain;
      showEffect = true;
      // The effect is shown for bullets of both sides, but damage needs a player-side bullet. For
      // buildings the effect depends on the side as well.
      if (isplayerbullet) {
        curhitai = OnParent<ShipController>(hitInfo);
        if (curhitai) curhitai->GetDamage(hitDamage, penetrationVal, parent, true);
      }
      break;
    case HitTag::buildingai:
      if (isplayerbullet) {
        effect = EFFECTTYPE::bulletterrain;
        showEffect = true;
        curhitai = OnParent<BuildingAIController>(hitInfo);
        if (curhitai) curhitai->GetDamage(hitDamage, penetrationVal, parent, true);
      }
      break;
    case HitTag::Player:
      if (!isplayerbullet && plane_smothfollow::instance) {
        plane_smothfollow::instance->getdamage(hitDamage, penetrationVal, parent, true);
      }
      break;
    case HitTag::friplane:
      if (!isplayerbullet) {
        fri_curhitai = hitobj->GetComponent<Fri_plane>();
        if (fri_curhitai) fri_curhitai->GetDamage(hitDamage, penetrationVal, parent);
      }
      break;
    case HitTag::friship:
      if (!isplayerbullet) {
        effect = EFFECTTYPE::bulletterrain;
        showEffect = true;
        fri_curhitai = OnParent<Fri_ship>(hitInfo);
        if (fri_curhitai) fri_curhitai->GetDamage(hitDamage, penetrationVal, parent);
      }
      break;
    case HitTag::fribuilding:
      if (!isplayerbullet) {
        effect = EFFECTTYPE::bulletterrain;
        showEffect = true;
        fri_curhitai = OnParent<Fri_building>(hitInfo);
        if (fri_curhitai) fri_curhitai->GetDamage(hitDamage, penetrationVal, parent);
      }
      break;
    // No effect or damage, yet the bullet still ends below.
    case HitTag::other:
      break;
  }
  tempeffectobj = nullptr;
  // An effect is fetched only for a point in view, and the pool may have none to give.
  if (showEffect && EffectPool::instance && InviewPos(hitInfo.point)) {
    tempeffectobj = EffectPool::instance->GetEffectObj(static_cast<int>(effect));
    if (tempeffectobj) {
      tempeffectobj->transform()->SetPosition(hitInfo.point);
      tempeffectobj->showeffect();
    }
  }
  End();
}

// Drops the target so that the next user of this bullet does not inherit it. The pool is chosen by
// isplayerbullet, which therefore must match the pool the bullet came from.
void bulletmove::End() {
  targetAI = nullptr;
  isshot = false;
  shotouttime = 0.0f;
  if (isplayerbullet) {
    if (bulletpool::instance) bulletpool::instance->RecycleBullet(this);
  } else if (NPCbulletpool::instance) {
    NPCbulletpool::instance->RecycleBullet(this);
  }
}
