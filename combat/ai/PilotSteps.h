#pragma once

#include <algorithm>
#include <cmath>

#include "combat/EffectPool.h"
#include "combat/HealthController.h"
#include "combat/ai/AIPLANESTATE.h"
#include "combat/ai/UnitCore.h"
#include "combat/missilemove.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "foundation/GlobalInf.h"
#include "foundation/UnitRecords.h"

// The flight of both pilots (AI_plane and Fri_plane share one design): arming, movement, the
// states' steering, decoys, the fall and the take-off. P is either pilot.
namespace pilot {

// A target point kept in the battle area: height 800..2000 in steps of 200 when below 450 or
// above 2000, x and z put back near the centre when beyond the fighters' range.
engine::Vector3 AreaRule(engine::Vector3 p);
// The point lies beyond the fighters' range on x or z.
bool OutsideArea(engine::Vector3 p);

template <class P>
void SetUp(P& p) {
  p.m_transform = p.transform();
  p.patrolpoint = p.curTargetPos = p.transform()->position();
  if (plane_smothfollow* player = plane_smothfollow::instance) p.maincam = player->mainCam.get();
  if (p.bodyself) p.bodyself->transform()->SetLocalRotation(engine::Quaternion::identity());
  p.isexplo = false;
  p.effectpoint = p.bodyself ? p.bodyself->transform() : p.transform();
  p.lowhpsmoke = nullptr;
  p.explosionobj = nullptr;
  // Room for the missiles locked on it, so that a lock in battle allocates nothing.
  p.curaimmissilelist.reserve(8);
  p.isinit = true;
}

// The arming shared by both sides; the weapons are the caller's.
template <class P>
void Arm(P& p, const Attribute& curatt) {
  p.Cur_att = curatt;
  p.isdie = false;
  p.CurAIState = AIPLANESTATE::flyto;
  p.AIspeed = p.normalspeed = static_cast<float>(curatt.maxspeed);
  p.maxspeed = static_cast<float>(engine::Random::RangeInclusive(160, 179));
  if (p.health_con) p.health_con->set_heal(curatt.curhealatt);
  p.ishavescale = static_cast<int>(GlobalInf::CurrentQuality()) > static_cast<int>(Quality::Low);
  if (!p.ishavescale && p.bodyself) p.bodyself->transform()->SetLocalScale(engine::Vector3::one());
}

template <class P>
void Weapons(P& p, const weapon_att& w) {
  p.bullet_hurtdamage = w.machgun;
  p.bullet_penetrationVal = w.machgun_pen;
  p.missile_hurtdamage = w.missile;
  p.missile_penetrationVal = w.missile_pen;
  p.havemiss = w.havemiss;
}

// Far fighters are drawn larger so that they stay visible.
template <class P>
void DistanceScaling(P& p) {
  if (!p.maincam || !p.bodyself) return;
  p.dis = std::min(engine::Vector3::Distance(p.maincam->transform()->position(), p.transform()->position()),
                   p.FightDistance * 0.5f);
  p.scale_ratio = std::max(0.8f + 0.002f * p.dis, 1.0f);
  p.bodyself->transform()->SetLocalScale(engine::Vector3::one() * p.scale_ratio);
}

template <class P>
void Move(P& p) {
  const float dt = engine::Time::deltaTime;
  engine::Transform* t = p.transform();
  t->Translate(0.0f, 0.0f, p.AIspeed * dt, engine::Space::Self);
  p.tempdir = t->InverseTransformPoint(p.curTargetPos);
  const engine::Vector3 to = p.curTargetPos - t->position();
  if (to.sqrMagnitude() > 1e-6f) {
    t->SetRotation(
        engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(to), dt * p.rotatediss));
  }
  if (!p.bodyself) return;
  const float bank = p.maxangleZ * (-p.tempdir.x / std::max(std::fabs(p.tempdir.x), 50.0f));
  engine::Transform* body = p.bodyself->transform();
  p.curangleZ = engine::Mathf::LerpAngle(body->localEulerAngles().z, bank, std::clamp(2.0f * dt, 0.0f, 1.0f));
  body->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, p.curangleZ));
}

template <class P>
void BeginAvoid(P& p) {
  p.CurAIState = AIPLANESTATE::avoid;
  p.isavoid = false;
  p.repatrol = true;
}

template <class P>
void FlyTo(P& p, engine::Vector3 target) {
  p.curTargetPos = target;
  if (engine::Vector3::Distance(p.transform()->position(), target) < p.FightDistance) {
    p.CurAIState = AIPLANESTATE::fight;
  }
  if (OutsideArea(p.curTargetPos) || p.transform()->position().y < 450.0f) BeginAvoid(p);
}

// The fight state around the attack (the caller's, inside the 10-degree cone).
template <class P, class Attack>
void Fight(P& p, engine::Vector3 target, Attack attack) {
  const float dt = engine::Time::deltaTime;
  if (p.AIspeed > p.normalspeed) p.AIspeed -= p.accspeed * dt;
  p.curTargetPos = target;
  const engine::Vector3 pos = p.transform()->position();
  const engine::Vector3 to = target - pos;
  if (to.sqrMagnitude() < 1e-12f || engine::Vector3::Angle(p.transform()->forward(), to) < 10.0f) {
    attack();
  } else {
    p.haveshotmissile = false;
    p.bulletnum = 0;
  }
  const float d = to.magnitude();
  if (d < 0.2f * p.FightDistance || pos.y < 450.0f) BeginAvoid(p);
  if (OutsideArea(p.curTargetPos) || pos.y < 450.0f) BeginAvoid(p);
}

template <class P>
void Avoid(P& p, const engine::Transform& target) {
  const float dt = engine::Time::deltaTime;
  if (p.AIspeed < p.maxspeed) p.AIspeed += p.accspeed * dt;
  if (!p.isavoid) {
    p.inversepos = target.InverseTransformPoint(p.transform()->position());
    const float sx = p.inversepos.x >= 0.0f ? 1.0f : -1.0f;
    const float sy = p.inversepos.y >= 0.0f ? 1.0f : -1.0f;
    const float sz = p.inversepos.z >= 0.0f ? 1.0f : -1.0f;
    const engine::Vector3 point = target.position() + target.right() * (sx * p.FightDistance) +
                                  engine::Vector3::up() * (sy * 0.2f * p.FightDistance) -
                                  target.forward() * (sz * 0.2f * p.FightDistance);
    p.curTargetPos = AreaRule(point);
    p.isavoid = true;
    p.repatrol = false;
  }
  const engine::Vector3 pos = p.transform()->position();
  if (engine::Vector3::Distance(p.curTargetPos, pos) < p.AIspeed && !p.repatrol) {
    p.CurAIState = AIPLANESTATE::fight;
    p.repatrol = true;
  }
  if (engine::Vector3::Distance(target.position(), pos) > 1.2f * p.FightDistance) {
    p.CurAIState = AIPLANESTATE::fight;
  }
}

// A missile of the run: only from more than 100 units behind the target.
inline bool Behind(const engine::Transform& target, engine::Vector3 pos) {
  return target.InverseTransformPoint(pos).z < -100.0f;
}

// The decoy step: one roll per lock, at the first frame a locked missile is within 100 units.
template <class P>
void DecoyStep(P& p) {
  if (p.ishaveyoudaodan) {
    p.timeofyoudao += engine::Time::deltaTime;
    if (p.timeofyoudao > 60.0f) {
      p.timeofyoudao = 0.0f;
      p.ishaveyoudaodan = false;
    }
  }
  if (!p.ismissileaim || p.ishaveyoudaodan) return;
  if (p.curaimmissilelist.empty()) {
    p.ismissileaim = false;
    return;
  }
  const engine::Vector3 pos = p.transform()->position();
  // The decoy empties the list: walk it by index and stop once it is empty.
  for (size_t i = 0; i < p.curaimmissilelist.size(); ++i) {
    missilemove* m = p.curaimmissilelist[i].get();
    if (!m || engine::Vector3::Distance(m->transform()->position(), pos) >= 100.0f) continue;
    if (engine::Random::RangeInclusive(0, 9) > 7) {
      p.youdaodanfire();
      p.ishaveyoudaodan = true;
      p.timeofyoudao = 0.0f;
    }
    p.ismissileaim = false;
    if (p.curaimmissilelist.empty()) break;
  }
}

// Drops the flares and breaks every lock on the fighter.
template <class P>
void DropDecoy(P& p) {
  p.tempeffect = nullptr;
  if (EffectPool::instance && p.youdaodan_point) {
    if (Effectobj* e = EffectPool::instance->GetEffectObj(static_cast<int>(EFFECTTYPE::youdaodan))) {
      e->transform()->SetParent(p.youdaodan_point.get(), false);
      e->transform()->SetLocalPosition(engine::Vector3::zero());
      e->transform()->SetLocalRotation(engine::Quaternion::identity());
      e->showeffect();
      p.tempeffect = e;
    }
  }
  for (auto& ref : p.curaimmissilelist) {
    if (missilemove* m = ref.get()) {
      m->targetAI = nullptr;
      m->ishaveaim = false;
    }
  }
  p.curaimmissilelist.clear();
}

// Nose down in flames, rolling; the explosion plays again after 4 s.
template <class P>
void Fall(P& p) {
  const float dt = engine::Time::deltaTime;
  engine::Transform* t = p.transform();
  t->Translate(0.0f, 0.0f, p.AIspeed * dt, engine::Space::Self);
  t->SetRotation(
      engine::Quaternion::Lerp(t->rotation(), engine::Quaternion::Euler(85.0f, 0.0f, 0.0f), dt * 0.2f));
  if (p.bodyself)
    p.bodyself->transform()->Rotate(engine::Vector3::forward(), 70.0f * dt, engine::Space::Self);
  if (p.diedtime > 4.0f && !p.isexplo) {
    p.isexplo = true;
    if (p.explosionobj) {
      p.explosionobj->gameObject()->SetActive(false);
      p.explosionobj->gameObject()->SetActive(true);
    }
  }
}

template <class P>
void StartTakeOff(P& p, engine::Vector3 Bpos, engine::Vector3 Epos) {
  p.curspeed = 0.0f;
  p.up = 0.0f;
  engine::Transform* t = p.transform();
  t->SetPosition(Bpos);
  t->SetRotation(engine::Quaternion::identity());
  const engine::Vector3 dir = Epos - Bpos;
  if (dir.sqrMagnitude() > 0.0f) t->SetForward(dir.normalized());
  p.gameObject()->SetActive(true);
  p.istakeoff = true;
}

template <class P>
void TakeOffStep(P& p) {
  const float dt = engine::Time::deltaTime;
  if (p.curspeed < p.AIspeed) {
    p.curspeed += 10.0f * dt;
  } else {
    p.istakeoff = false;
  }
  if (p.curspeed > p.AIspeed * 0.5f) p.up = (p.curspeed - p.AIspeed * 0.5f) * 0.2f;
  p.transform()->Translate(0.0f, p.up * dt, p.curspeed * dt, engine::Space::Self);
}

}  // namespace pilot
