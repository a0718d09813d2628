/*
 * Flies a friendly fighter. Each frame Update() deals with death, game over and take-off in that
 * order, and only then checks the target, steers by CurAIState or patrols, and moves. The steering
 * methods read targetTra without a check, so they may run only while it is set. Shooting happens
 * inside fight(), which passes Attack() to the pilot helper as a callback.
 */
#include "combat/ai/Fri_plane.h"

#include "combat/ai/AIController.h"
#include "combat/ai/PilotSteps.h"
#include "combat/bulletmove.h"
#include "combat/bulletpool.h"
#include "combat/missilepool.h"

using engine::Transform;
using engine::Vector3;

namespace {

// The enemy unit aimed at is still alive and shown.
bool TargetLive(const Fri_plane& p) {
  if (!p.targetTra || !p.targetTra->gameObject()->activeInHierarchy()) return false;
  // A target without a controller is judged by its active flag alone.
  return !p.targetAI || p.targetAI->IsLive();
}

}  // namespace

void Fri_plane::Start() {
  init_plane();
}

void Fri_plane::init_plane() {
  if (isinit) return;
  pilot::SetUp(*this);
  // Starting at 25 against the limit of 30 brings the first timed search after about 5 seconds of
  // holding a target; later ones take 30.
  targettime = 25.0f;
}

void Fri_plane::init_info(const Attribute& curatt) {
  pilot::Arm(*this, curatt);
  pilot::Weapons(*this, curatt.curweapon);
}

void Fri_plane::Reset_Fri_AI() {
  init_plane();
  init_info(Cur_att);
  changeHP();
}

void Fri_plane::take_off(Vector3 Bpos, Vector3 Epos) {
  // The reset comes first so that a reused fighter begins the take-off with fresh state.
  Reset_Fri_AI();
  pilot::StartTakeOff(*this, Bpos, Epos);
}

void Fri_plane::Update() {
  if (ishavescale) pilot::DistanceScaling(*this);
  if (isdie) {
    diedfun();
    pilot::Fall(*this);
    return;
  }
  if (GlobalInf::gameover) return;
  if (istakeoff) {
    pilot::TakeOffStep(*this);
    return;
  }
  // Both references are dropped here so that the test below searches again in the same frame.
  if (!TargetLive(*this)) {
    targetTra = nullptr;
    targetAI = nullptr;
  }
  if (!targetTra) {
    findTarget();
  } else {
    targettime += engine::Time::deltaTime;
    if (targettime > 30.0f) {
      findTarget();
      targettime = 0.0f;
      return;
    }
  }
  if (targetTra) {
    switch (CurAIState) {
      case AIPLANESTATE::fight:
        fight();
        break;
      case AIPLANESTATE::avoid:
        avoid();
        break;
      default:
        flyto();
        break;
    }
  } else {
    patrol();
  }
  pilot::Move(*this);
  youdaodanFire();
}

void Fri_plane::flyto() {
  pilot::FlyTo(*this, targetTra->position());
}

void Fri_plane::fight() {
  pilot::Fight(*this, targetTra->position(), [this] { Attack(); });
}

void Fri_plane::avoid() {
  pilot::Avoid(*this, *targetTra);
}

void Fri_plane::patrol() {
  // The current waypoint is kept until the fighter is within AIspeed units of it.
  if (Vector3::Distance(curTargetPos, transform()->position()) > AIspeed) return;
  // Turns the patrol bearing by 45 to 99 degrees: from 300, a draw of 90 gives 390 % 360 = 30, so
  // the direction is about (0.87, 0, 0.5).
  calangle = (calangle + engine::Random::RangeInclusive(45, 99)) % 360;
  const float a = static_cast<float>(calangle) * 0.017453292f;
  tempcaldir = Vector3(std::cos(a), 0.0f, std::sin(a));
  tempcalpos = patrolpoint - tempcaldir * patroldis +
               Vector3(0.0f, static_cast<float>(engine::Random::RangeInclusive(-30, 29)), 0.0f);
  curTargetPos = pilot::AreaRule(tempcalpos);
}

void Fri_plane::Attack() {
  if (!targetAI) return;
  const Vector3 pos = transform()->position();
  playeraim = targetAI->CalcAimPos(pos, machineshotspeed);
  if (bulletnum <= bullet_limit && bulletpool::instance) {
    if (bulletmove* b = bulletpool::instance->GetBullet()) {
      curbullet = b;
      Transform* muzzle = isleftshot ? leftfire.get() : rightfire.get();
      if (!muzzle) muzzle = transform();
      unitcore::FireBullet(b, muzzle, machineshotspeed, playeraim, true, bullet_hurtdamage,
                           bullet_penetrationVal, TypeIndex);
      // The muzzle switches and the count grows only when the pool gave a bullet, so an empty pool
      // uses up no shot.
      isleftshot = !isleftshot;
      ++bulletnum;
    }
  }
  // One missile at most until haveshotmissile is cleared again.
  if (!haveshotmissile && pilot::Behind(*targetTra, pos) && missilepool::instance) {
    if (missilemove* m = missilepool::instance->GetMissile()) {
      curmissile = m;
      Transform* muzzle = leftfire ? leftfire.get() : transform();
      m->targetAI = targetAI.get();
      m->targetTra = targetTra.get();
      unitcore::FireMissile(m, muzzle, true, missile_hurtdamage, missile_penetrationVal, TypeIndex, AIspeed);
      haveshotmissile = true;
    }
  }
}

void Fri_plane::youdaodanFire() {
  if (havemiss) pilot::DecoyStep(*this);
}

// Differs from youdaodanFire() by the case of one letter: this one drops a decoy directly, while
// that one runs DecoyStep and only while havemiss is set.
void Fri_plane::youdaodanfire() {
  pilot::DropDecoy(*this);
}
