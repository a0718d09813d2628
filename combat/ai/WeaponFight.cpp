/*
 * Runs the aim and fire cycle of a mount. Update checks that the target is alive and in range,
 * times the cool-down and calls fight, which turns the mount, takes a projectile from its side's
 * pool and launches it through unitcore. The two are linked by isshot: fight sets it after a
 * missile or a full burst, and Update clears it when the pause is over.
 */
#include "combat/ai/WeaponFight.h"

#include "combat/NPCbulletpool.h"
#include "combat/NPCmissilepool.h"
#include "combat/ai/AIController.h"
#include "combat/ai/Fri_AIController.h"
#include "combat/ai/UnitCore.h"
#include "combat/bulletmove.h"
#include "combat/bulletpool.h"
#include "combat/missilemove.h"
#include "combat/missilepool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Vector3;

void WeaponFight::Start() {
  m_transform = transform();
}

void WeaponFight::Update() {
  if (!m_transform) m_transform = transform();
  // A target that died or went back to its pool is no target.
  const bool live = fighttarget && fighttarget->gameObject()->activeInHierarchy() &&
                    (!target_fri || target_fri->IsLive()) && (!target_ai || target_ai->IsLive());
  isfight = live && Vector3::Distance(fighttarget->position(), m_transform->position()) < fightdisance;
  // Runs without a target too. A burst cut short by losing the target keeps its count: after 4
  // bullets, 7 more follow before the pause.
  if (isshot) {
    curtime += engine::Time::deltaTime;
    if (curtime > intervaltime) {
      isshot = false;
      curtime = 0.0f;
      curbulletnum = 0;
    }
  }
  if (isfight && !isshot) fight();
}

void WeaponFight::fight() {
  const Vector3 pos = m_transform->position();
  const Vector3 target = fighttarget->position();
  if (target.y - pos.y <= 10.0f) return;
  dir = target - pos;
  dir.y = 0.0f;
  if (dir.sqrMagnitude() > 1e-10f) m_transform->SetForward(dir.normalized());
  engine::Transform* muzzle = shotpoint ? shotpoint.get() : m_transform.get();
  if (!ismachinegun) {
    // With dir levelled, this is the elevation. A target 500 away and 200 up gives about 22
    // degrees and passes; 300 away and 300 up gives 45 and is refused.
    angle = Vector3::Angle(dir, target - pos);
    if (!(angle > 10.0f && angle < 40.0f)) return;
    // Seen in the target's own frame, the launcher must lie more than 100 behind it, so missiles
    // chase from the rear.
    if (fighttarget->InverseTransformPoint(pos).z >= -100.0f) return;
    muzzle->LookAt(target);
    missilemove* m = isfriendweapon
                         ? (missilepool::instance ? missilepool::instance->GetMissile() : nullptr)
                         : (NPCmissilepool::instance ? NPCmissilepool::instance->GetMissile() : nullptr);
    if (!m) return;
    curmissile = m;
    if (isfriendweapon) {
      m->targetAI = target_ai.get();
      m->targetTra = nullptr;
    } else {
      m->targetAI = nullptr;
      m->targetai_fri = target_fri.get();
      m->targetTra = fighttarget.get();
    }
    unitcore::FireMissile(m, muzzle, isfriendweapon, hurtdamage, penetrationVal, parent_num, 120.0f);
    isshot = true;
    curtime = 0.0f;
    return;
  }
  muzzle->LookAt(target);
  bulletmove* b = isfriendweapon ? (bulletpool::instance ? bulletpool::instance->GetBullet() : nullptr)
                                 : (NPCbulletpool::instance ? NPCbulletpool::instance->GetBullet() : nullptr);
  // Happens for instance while the pool's fire gate is closed. The count stays as it is and a
  // later frame tries again.
  if (!b) return;
  curbullet = b;
  if (isfriendweapon) {
    playeraim = target_ai ? target_ai->CalcAimPos(pos, machineshotspeed) : target;
  } else if (target_fri) {
    playeraim = target_fri->CalcAimPos(pos, machineshotspeed);
  } else if (plane_smothfollow::instance) {
    playeraim = plane_smothfollow::instance->playerAim(pos, machineshotspeed);
  } else {
    playeraim = target;
  }
  unitcore::FireBullet(b, muzzle, machineshotspeed, playeraim, isfriendweapon, hurtdamage, penetrationVal,
                       parent_num);
  ++curbulletnum;
  // The count has already grown, so the 11th bullet is the one that exceeds 10 and starts the
  // pause.
  if (curbulletnum > maxbulletnum) {
    isshot = true;
    curtime = 0.0f;
  }
}
