#pragma once

#include <algorithm>
#include <vector>

#include "combat/EffectPool.h"
#include "combat/HealthController.h"
#include "combat/ai/AI_TYPE.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "foundation/AudioController.h"
#include "foundation/FightRecords.h"

class missilemove;

// What the enemy and the friendly unit cores share: their kinds' effects and sounds, damage and
// death, the death timer, the lead-aim solution and the placement of the screen-edge arrow.
// The functions take either core (same field names; the kind is passed by the caller).
namespace unitcore {

// Pooled effect kind by unit kind at death and at low health (they go back to the effect pool
// under the same kind); -1 for none.
int ExplosionEffect(AI_TYPE kind);
int SmokeEffect(AI_TYPE kind);
// A kill of a unit of kind `victim` in a tally: fighters, warships, any other kind a building.
void CountKill(FightInfo& info, AI_TYPE victim);
// Death sound of the kind; false for none.
bool DeathSound(AI_TYPE kind, AudioType& sound);

// Puts an effect under `point` at its origin, unturned, and switches it on.
void Attach(Effectobj* e, engine::Transform* point);
// Distance from a position to the player's flight pivot (0 without one).
float DistanceToPlayer(engine::Vector3 pos);

// The point where a shot from `shooter` of speed `bulletspeed` meets a body at `body` flying
// along `forward` at `speed`; `isaim` says whether a meeting was found. Without one the body.
engine::Vector3 LeadAim(engine::Vector3 body, engine::Vector3 forward, float speed, engine::Vector3 shooter,
                        float bulletspeed, bool& isaim);

// Where a unit's HUD markers go: on screen at its body's screen position, else an arrow at the
// screen's edge, scaled by distance.
struct Marker {
  engine::Vector3 screen;  // pixels from the bottom-left, depth
  bool onscreen = false;
  engine::Vector3 arrow;
  float scale = 0.6f;
};
Marker PlaceMarker(const engine::Camera* cam, engine::Vector3 body, float fightDistance);

// Screen-edge arrow position for an off-screen body at screen position `pos` (pixels, depth),
// `offset` pixels from the edges; `toTheRight`: the body lies to the camera's right.
engine::Vector3 EdgeArrow(engine::Vector3 pos, float width, float height, float offset, bool toTheRight);
// Pixels on the screen with positive depth.
bool OnScreen(engine::Vector3 pos, float width, float height);

void AddMissile(std::vector<engine::Ref<missilemove>>& list, missilemove* mis);
void RemoveMissile(std::vector<engine::Ref<missilemove>>& list, missilemove* mis);

// One hit on a unit core U: the damage rule, death (tally, credit, explosion, sound) and the
// low-health smoke. `credit` is called once per death with nothing. True when the hit killed.
template <class U, class Credit>
bool TakeHit(U& u, AI_TYPE kind, int hurt, int pene, Credit credit) {
  if (u.isdie || !u.health_con) return false;
  const bool killed = u.health_con->getDamage(hurt, pene);
  engine::Transform* point = u.effectpoint ? u.effectpoint.get() : u.transform();
  if (killed) {
    u.isinit = false;
    u.isdie = true;
    u.diedtime = 0.0f;
    ++u.fightinfo->diednum;
    credit();
    const int explosion = ExplosionEffect(kind);
    if (!u.explosionobj && explosion >= 0 && EffectPool::instance) {
      if (Effectobj* e = EffectPool::instance->GetEffectObj(explosion)) {
        Attach(e, point);
        u.explosionobj = e;
      }
    }
    AudioType sound;
    if (DeathSound(kind, sound) && AudioController::instance) {
      AudioController::instance->play(sound, DistanceToPlayer(u.transform()->position()));
    }
  }
  const int smoke = SmokeEffect(kind);
  if (u.health_con->check_lowhp() && !u.lowhpsmoke && smoke >= 0 && EffectPool::instance) {
    if (Effectobj* e = EffectPool::instance->GetEffectObj(smoke)) {
      Attach(e, point);
      u.lowhpsmoke = e;
    }
  }
  return killed;
}

// Gives the attached smoke and explosion back to the effect pool.
template <class U>
void ReturnEffects(U& u, AI_TYPE kind) {
  if (EffectPool* pool = EffectPool::instance) {
    if (u.lowhpsmoke) pool->RecycleEffect(SmokeEffect(kind), u.lowhpsmoke.get());
    if (u.explosionobj) pool->RecycleEffect(ExplosionEffect(kind), u.explosionobj.get());
  }
  u.lowhpsmoke = nullptr;
  u.explosionobj = nullptr;
}

// The death timer: 5 s after death the effects go back and the unit's object is switched off
// (a free slot of its pool).
template <class U>
void DeathTimer(U& u, AI_TYPE kind) {
  u.diedtime += engine::Time::deltaTime;
  if (u.diedtime <= 5.0f) return;
  u.diedtime = 0.0f;
  ReturnEffects(u, kind);
  u.gameObject()->SetActive(false);
}

}  // namespace unitcore

class bulletmove;
namespace unitcore {
// Fires a gun bullet from the muzzle toward endpos (no homing target).
void FireBullet(bulletmove* b, engine::Transform* muzzle, float speed, engine::Vector3 endpos,
                bool playerside, int hurt, int pen, int parent);
// Fires a missile from the muzzle; its targets are set by the caller.
void FireMissile(missilemove* m, engine::Transform* muzzle, bool playerside, int hurt, int pen, int parent,
                 float startspeed);
}  // namespace unitcore
