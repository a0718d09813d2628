#pragma once

#include <span>

#include "combat/HealthController.h"
#include "combat/ai/WeaponFight.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/UnitRecords.h"

// What warships and buildings of both sides share: set-up, arming of their mounts, sinking and
// the hand-over of targets to the mounts. U is any of the four surface units.
namespace surface {

// A unit's mounts (a warship's list, or a building's one mount); empty entries are skipped.
using Mounts = std::span<const engine::Ref<WeaponFight>>;

// The set-up common to warships and buildings; `mounts` are the mounts used.
template <class U>
void SetUp(U& u, Mounts mounts, bool friendly) {
  u.m_transform = u.transform();
  if (plane_smothfollow* player = plane_smothfollow::instance) u.maincam = player->mainCam.get();
  u.lowhpsmoke = nullptr;
  u.explosionobj = nullptr;
  for (const auto& w : mounts) {
    if (!w) continue;
    w->isfriendweapon = friendly;
    w->parent_num = u.TypeIndex;
  }
  u.isinit = true;
}

// Hit points, armour and the mounts' damage; a warship's guns share the gun damage by their
// number (half with fewer than four mounts, a quarter otherwise), a building's gun takes all.
template <class U>
void Arm(U& u, const Attribute& curatt, Mounts mounts, bool shared) {
  u.Cur_att = curatt;
  u.isdie = false;
  if (u.health_con) u.health_con->set_heal(curatt.curhealatt);
  const int n = static_cast<int>(mounts.size());
  for (const auto& w : mounts) {
    if (!w) continue;
    if (w->ismachinegun) {
      w->hurtdamage = shared ? curatt.curweapon.machgun / (n < 4 ? 2 : 4) : curatt.curweapon.machgun;
      w->penetrationVal = curatt.curweapon.machgun_pen;
    } else {
      w->hurtdamage = curatt.curweapon.missile;
      w->penetrationVal = curatt.curweapon.missile_pen;
    }
  }
}

// Down at 20 units per second while dead.
inline void Sink(engine::Transform* t) {
  t->Translate(0.0f, -20.0f * engine::Time::deltaTime, 0.0f, engine::Space::World);
}

// Every 2 s the mounts get the unit's target while it is within twice the fight range; farther,
// the mounts' and the unit's targets are cleared. `give(mount)` hands over the side's target.
template <class U, class Give, class Clear>
void HandOver(U& u, engine::Transform* target, Mounts mounts, Give give, Clear clear) {
  u.intertime += engine::Time::deltaTime;
  if (u.intertime <= 2.0f) return;
  u.intertime = 0.0f;
  if (!target) return;
  if (engine::Vector3::Distance(target->position(), u.transform()->position()) < 2.0f * u.FightDistance) {
    for (const auto& w : mounts)
      if (w) give(*w);
    return;
  }
  for (const auto& w : mounts) {
    if (!w) continue;
    w->fighttarget = nullptr;
    w->target_fri = nullptr;
    w->target_ai = nullptr;
  }
  clear();
}

}  // namespace surface
