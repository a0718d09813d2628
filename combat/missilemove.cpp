/*
 * Runs one missile from launch to its return to a pool. shot enters it in the lock list of its
 * target, Update accelerates, steers and ages it, and FixedUpdate tests the step flown for a hit.
 * Both ways out, a hit or the end of the lifetime, go through End, which leaves the lock list
 * before the missile is recycled. isshot gates both update steps, so a pooled missile stays idle
 * until shot runs again.
 */
#include "combat/missilemove.h"

#include "battle/UIController.h"
#include "combat/EffectPool.h"
#include "combat/NPCmissilepool.h"
#include "combat/QualityTier.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/BuildingAIController.h"
#include "combat/ai/Fri_building.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/Fri_ship.h"
#include "combat/ai/ShipController.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "foundation/GlobalInf.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Ship and building components are looked up one level above the object that was hit; a hit
// without a parent gives null and deals no damage.
template <class T>
T* OnParent(const engine::RaycastHit& hit) {
  engine::Transform* parent = hit.transform ? hit.transform->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// The caller sets the pose, isplayerbullet and the targets first: the hit test starts from the
// current position, and the lock is chosen from the other two.
void missilemove::shot(int buldam, int penetraVal, int parentnum, float startspeed) {
  movespeed = startspeed;
  m_transform = transform();
  parent = parentnum;
  previousPosition = transform()->position();
  hitDamage = buldam;
  penetrationVal = penetraVal;
  isshot = true;
  shotouttime = 0.0f;
  accspeed = 50.0f;
  gameObject()->SetActive(true);
  if (tralline && QualityTier() >= 100) {
    tralline->enabled = true;
    tralline->time = 0.0f;
  }

  if (isplayerbullet) {
    // A player missile aimed at a ship or building still homes on it but enters no lock list.
    if (targetAI && targetAI->ai_type == AI_TYPE::aiplane) {
      ishaveaim = true;
      targetAI->addmissile(this);
      targetAI->ismissileaim = true;
    }
  } else if (targetai_fri) {
    if (targetai_fri->fri_type == AI_TYPE::aiplane) {
      ishaveaim = true;
      targetai_fri->addmissile(this);
      targetai_fri->ismissileaim = true;
    }
  } else {
    ishaveaim = true;
    if (targetAI) {
      targetAI->addmissile(this);
      targetAI->ismissileaim = true;
    } else {
      // With no unit targeted the missile is after the player; the warning raised here is lowered
      // by decaimMissile once the player's list is empty.
      if (plane_smothfollow::instance) plane_smothfollow::instance->addaimMissile(this);
      if (UIController::instance) UIController::instance->planeisaim(true);
    }
  }
}

void missilemove::ReleaseLock() {
  if (!ishaveaim) return;
  if (isplayerbullet) {
    if (targetAI) targetAI->decaimMissile(this);
  } else if (targetai_fri) {
    targetai_fri->decaimMissile(this);
  } else if (targetAI) {
    targetAI->decaimMissile(this);
  } else if (plane_smothfollow::instance) {
    plane_smothfollow::instance->decaimMissile(this);
  }
  // The list's owner is gone when nobody above took it out.
  ishaveaim = false;
}

void missilemove::ReleaseTargets() {
  // The lock goes first, because ReleaseLock finds the list's owner through the targets cleared
  // below.
  ReleaseLock();
  targetAI = nullptr;
  targetai_fri = nullptr;
  targetTra = nullptr;
}

void missilemove::HomeOn(Vector3 body) {
  engine::Transform* self = transform();
  const Vector3 to = body - self->position();
  // At 60 frames per second the factor is 0.25; from 1/15 s upward it is 1 and the missile faces
  // the target at once.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime * 15.0f);
  self->SetRotation(Quaternion::Lerp(self->rotation(), Quaternion::LookRotation(to), t));
}

void missilemove::Update() {
  if (!isshot) return;
  const float dt = engine::Time::deltaTime;
  if (movespeed < maxspeed) {
    // accspeed climbs from 50 to 90 in one second, so that second adds about 70 to the speed and
    // later ones 90 each, until maxspeed.
    if (accspeed < 90.0f) accspeed += 40.0f * dt;
    movespeed += accspeed * dt;
  }
  if (tralline && tralline->time < 0.7f) tralline->time += 0.35f * dt;
  engine::Transform* self = transform();
  self->Translate(Vector3::forward() * (movespeed * dt));

  if (isplayerbullet) {
    if (targetAI) {
      const Vector3 body = targetAI->BodyPosition();
      HomeOn(body);
      // Once the target is less than 5 units ahead, or already behind, it is let go and the
      // missile flies on straight instead of circling back.
      if (self->InverseTransformPoint(body).z < 5.0f) {
        if (ishaveaim) targetAI->decaimMissile(this);
        targetAI = nullptr;
      }
    }
  } else if (targetTra) {
    const Vector3 body = targetTra->position();
    HomeOn(body);
    if (self->InverseTransformPoint(body).z < 5.0f) {
      ReleaseLock();
      targetTra = nullptr;
    }
  }

  shotouttime += dt;
  if (shotouttime >= static_cast<float>(limitedtime)) {
    // The position is read before End hands the missile to the pool.
    const Vector3 where = self->position();
    End();
    Explode(where);
  }
}

void missilemove::FixedUpdate() {
  if (!isshot) return;
  if (SweepStep(transform()->position(), previousPosition, movedir, movedis, minCheckDis, layerMask,
                hitInfo)) {
    OnHit();
  }
}

// Player missiles hurt AI units and the others hurt the player's side; isInternalInjury also
// exposes AI planes to the latter. A hit on anything else deals no damage but still ends the
// missile.
void missilemove::OnHit() {
  const engine::GameObject* hitobj = hitInfo.gameObject;
  curhitAI = nullptr;
  fri_curhitai = nullptr;
  switch (ClassifyTag(hitobj->tag)) {
    case HitTag::AIPlane:
      if (isplayerbullet || GlobalInf::isInternalInjury) curhitAI = hitobj->GetComponent<AI_plane>();
      break;
    case HitTag::ship:
      if (isplayerbullet) curhitAI = OnParent<ShipController>(hitInfo);
      break;
    case HitTag::buildingai:
      if (isplayerbullet) curhitAI = OnParent<BuildingAIController>(hitInfo);
      break;
    case HitTag::Player:
      if (!isplayerbullet && plane_smothfollow::instance) {
        plane_smothfollow::instance->getdamage(hitDamage, penetrationVal, parent, false);
      }
      break;
    case HitTag::friplane:
      if (!isplayerbullet) fri_curhitai = hitobj->GetComponent<Fri_plane>();
      break;
    case HitTag::friship:
      if (!isplayerbullet) fri_curhitai = OnParent<Fri_ship>(hitInfo);
      break;
    case HitTag::fribuilding:
      if (!isplayerbullet) fri_curhitai = OnParent<Fri_building>(hitInfo);
      break;
    default:
      break;
  }
  if (curhitAI) curhitAI->GetDamage(hitDamage, penetrationVal, parent, false);
  if (fri_curhitai) fri_curhitai->GetDamage(hitDamage, penetrationVal, parent);
  const Vector3 point = hitInfo.point;
  End();
  if (InviewPos(point)) Explode(point);
}

void missilemove::End() {
  isshot = false;
  shotouttime = 0.0f;
  ReleaseTargets();
  if (isplayerbullet && tralline) tralline->enabled = false;
  if (isplayerbullet) {
    if (missilepool::instance) missilepool::instance->RecycleMissile(this);
  } else if (NPCmissilepool::instance) {
    NPCmissilepool::instance->RecycleMissile(this);
  }
}

void missilemove::Explode(Vector3 point) {
  tempeffectobj = nullptr;
  if (!EffectPool::instance) return;
  tempeffectobj = EffectPool::instance->GetEffectObj(static_cast<int>(EFFECTTYPE::missileExplosion));
  if (!tempeffectobj) return;
  tempeffectobj->transform()->SetPosition(point);
  tempeffectobj->showeffect();
}
