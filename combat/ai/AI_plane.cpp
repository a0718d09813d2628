/*
 * Runs an enemy fighter frame by frame: Update handles dying and taking off first, then drops a
 * target that is gone and runs the step for CurAIState on the one that remains. The steps leave
 * the flying mostly to the pilot helpers and share state through fields such as targetTrans,
 * targetFri, targetAI and curTargetPos. Set-up has to come before arming, which is the order
 * Reset_AI keeps.
 */
#include "combat/ai/AI_plane.h"

#include "combat/NPCbulletpool.h"
#include "combat/NPCmissilepool.h"
#include "combat/PlaneMoveController.h"
#include "combat/ai/Fri_AIController.h"
#include "combat/ai/PilotSteps.h"
#include "combat/bulletmove.h"

using engine::Transform;
using engine::Vector3;

namespace {

// The unit aimed at is still there: its target object shown and, for a unit, alive.
bool TargetLive(const AI_plane& p) {
  if (!p.targetTrans || !p.targetTrans->gameObject()->activeInHierarchy()) return false;
  if (p.targetFri && !p.targetFri->IsLive()) return false;
  if (p.targetAI && !p.targetAI->IsLive()) return false;
  return true;
}

}  // namespace

void AI_plane::Start() {
  init_plane();
}

// Start and Reset_AI both come here, so a unit reset before its Start is set up too; once isinit
// is set the call does nothing.
void AI_plane::init_plane() {
  if (isinit) return;
  pilot::SetUp(*this);
  if (plane_smothfollow* player = plane_smothfollow::instance) {
    playertra = player->plane_body.get();
    playerbulletspeed = player->machinespeed;
  }
}

void AI_plane::init_info(const Attribute& curatt) {
  pilot::Arm(*this, curatt);
  // The first battle uses these fixed values instead of curatt.curweapon. A false havemiss also
  // keeps youdaodanFire idle, and the guide state never calls Attack.
  if (GlobalInf::gamefirst) {
    bullet_hurtdamage = 2;
    bullet_penetrationVal = 10;
    missile_hurtdamage = 4;
    missile_penetrationVal = 10;
    havemiss = false;
    CurAIState = AIPLANESTATE::guide;
  } else {
    pilot::Weapons(*this, curatt.curweapon);
  }
}

void AI_plane::Reset_AI() {
  init_plane();
  init_info(Cur_att);
  changeHP();
}

void AI_plane::take_off(Vector3 Bpos, Vector3 Epos) {
  Reset_AI();
  pilot::StartTakeOff(*this, Bpos, Epos);
}

void AI_plane::Update() {
  if (ishavescale) pilot::DistanceScaling(*this);
  if (isdie) {
    diedfun();
    pilot::Fall(*this);
    return;
  }
  if (istakeoff) {
    pilot::TakeOffStep(*this);
    return;
  }
  if (!TargetLive(*this)) {
    targetTrans = nullptr;
    targetFri = nullptr;
    targetAI = nullptr;
  }
  if (targetTrans) {
    // Counts how long the present target has been held. Past 30 seconds the plane skips its step
    // for one frame, calls findTarget below and counts again from 0.
    targettime += engine::Time::deltaTime;
    if (targettime <= 30.0f) {
      switch (CurAIState) {
        case AIPLANESTATE::flyto:
          flyto();
          break;
        case AIPLANESTATE::fight:
          fight();
          break;
        case AIPLANESTATE::avoid:
          avoid();
          break;
        case AIPLANESTATE::guide:
          guide();
          break;
        case AIPLANESTATE::patrol:
          break;
      }
      if (targetTrans) {
        pilot::Move(*this);
        youdaodanFire();
      }
      return;
    }
  }
  findTarget();
  targettime = 0.0f;
}

void AI_plane::flyto() {
  pilot::FlyTo(*this, targetTrans->position());
}

void AI_plane::fight() {
  pilot::Fight(*this, targetTrans->position(), [this] { Attack(); });
}

void AI_plane::avoid() {
  pilot::Avoid(*this, *targetTrans);
}

void AI_plane::Attack() {
  const Vector3 pos = transform()->position();
  plane_smothfollow* player = plane_smothfollow::instance;
  // At most one unit reference is used: targetAI when isInternalInjury is set, otherwise
  // targetFri. When that one is null the aim falls to the player, and without a player to the
  // target's plain position.
  AIController* unitAI = GlobalInf::isInternalInjury ? targetAI.get() : nullptr;
  Fri_AIController* unitFri = GlobalInf::isInternalInjury ? nullptr : targetFri.get();
  if (unitAI) {
    playeraim = unitAI->CalcAimPos(pos, machineshotspeed);
  } else if (unitFri) {
    playeraim = unitFri->CalcAimPos(pos, machineshotspeed);
  } else if (player) {
    playeraim = player->playerAim(pos, machineshotspeed);
  } else {
    playeraim = targetTrans->position();
  }
  // With a limit of 10 the test passes for counts 0 to 10, eleven bullets from zero. Count and
  // muzzle side change only when the pool hands out a bullet.
  if (bulletnum <= bullet_limit && NPCbulletpool::instance) {
    if (bulletmove* b = NPCbulletpool::instance->GetBullet()) {
      curbullet = b;
      Transform* muzzle = isleftshot ? leftfire.get() : rightfire.get();
      if (!muzzle) muzzle = transform();
      unitcore::FireBullet(b, muzzle, machineshotspeed, playeraim, false, bullet_hurtdamage,
                           bullet_penetrationVal, TypeIndex);
      isleftshot = !isleftshot;
      ++bulletnum;
    }
  }
  // The flag is set only once a missile was obtained, so a failed request can be repeated on a
  // later call.
  if (!haveshotmissile && pilot::Behind(*targetTrans, pos) && NPCmissilepool::instance) {
    if (missilemove* m = NPCmissilepool::instance->GetMissile()) {
      curmissile = m;
      Transform* muzzle = leftfire ? leftfire.get() : transform();
      m->targetAI = unitAI;
      m->targetai_fri = unitFri;
      m->targetTra = targetTrans.get();
      unitcore::FireMissile(m, muzzle, false, missile_hurtdamage, missile_penetrationVal, TypeIndex, AIspeed);
      haveshotmissile = true;
    }
  }
}

void AI_plane::guide() {
  plane_smothfollow* player = plane_smothfollow::instance;
  if (!player || !player->plane_body) return;
  Transform* body = player->plane_body.get();
  targetTrans = body;
  const Vector3 pos = transform()->position();
  const Vector3 local = body->InverseTransformPoint(pos);
  const float speed = PlaneMoveController::instance ? PlaneMoveController::instance->speed : 0.0f;
  // Inside a 10 degree cone ahead of the player the plane holds a gap of about 100: at player
  // speed 150 it flies 160 when 80 away and 140 when 120 away. The length test comes first because
  // a zero vector has no direction.
  if (local.sqrMagnitude() < 1e-12f || Vector3::Angle(local, Vector3::forward()) <= 10.0f) {
    AIspeed = speed + (Vector3::Distance(pos, body->position()) < 100.0f ? 10.0f : -10.0f);
  } else {
    AIspeed = 200.0f;
  }
  if (isguide) {
    if (Vector3::Distance(curTargetPos, pos) < 100.0f) isguide = false;
    if (Vector3::Angle(body->InverseTransformPoint(curTargetPos), Vector3::forward()) > 10.0f)
      isguide = false;
  }
  // A new point is set once the old one is reached or leaves the player's cone. With FightDistance
  // 1500 it lies 300 ahead and 15 to the left, before AreaRule is applied.
  if (!isguide) {
    dirforward = body->forward();
    dirforward.y = 0.0f;
    dirforward = dirforward.normalized();
    curTargetPos = pilot::AreaRule(body->position() + body->right() * (FightDistance * -0.01f) +
                                   dirforward * (FightDistance * 0.2f));
    isguide = true;
  }
}

void AI_plane::youdaodanFire() {
  if (havemiss) pilot::DecoyStep(*this);
}

void AI_plane::youdaodanfire() {
  pilot::DropDecoy(*this);
}
