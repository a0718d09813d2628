/*
 * Drives a ship frame by frame: alive, it finds a target, sails, launches planes and passes the
 * target on to its mounts; dead, it only runs its death step and sinks. Reset_AI sets up before it
 * arms, reusing the stored Cur_att.
 */
#include "combat/ai/ShipController.h"

#include "combat/ai/AIPool.h"
#include "combat/ai/AI_plane.h"
#include "combat/ai/Fri_AIController.h"
#include "combat/ai/SurfaceSteps.h"

void ShipController::Start() {
  init_ship();
}

void ShipController::init_ship() {
  if (isinit) return;
  // A ship that cannot fight passes an empty span, so set-up leaves its mounts alone.
  surface::SetUp(*this, canFight ? surface::Mounts(weaponlist) : surface::Mounts(), false);
}

void ShipController::init_info(const Attribute& curatt) {
  surface::Arm(*this, curatt, weaponlist, true);
}

void ShipController::Reset_AI() {
  init_ship();
  init_info(Cur_att);
  changeHP();
}

void ShipController::Update() {
  if (isdie) {
    diedfun();
    diedmove();
    return;
  }
  findTarget();
  movefun();
  if (ismujian) Check_plane();
  // Tested after the launch step, so a carrier without usable weapons still sends up planes.
  if (!canFight) return;
  surface::HandOver(
      *this, targetTrans.get(), weaponlist,
      [this](WeaponFight& w) {
        w.fighttarget = targetTrans.get();
        w.target_fri = targetFri.get();
      },
      [this] {
        targetTrans = nullptr;
        targetFri = nullptr;
      });
}

void ShipController::movefun() {
  transform()->Translate(0.0f, 0.0f, AIspeed * engine::Time::deltaTime, engine::Space::Self);
}

void ShipController::Check_plane() {
  timecheck += engine::Time::deltaTime;
  if (timecheck <= 1.5f) return;
  timecheck = 0.0f;
  temp_ai = AIPool::instance ? AIPool::instance->ship_creat_plane() : nullptr;
  tempaiplane = dynamic_cast<AI_plane*>(temp_ai.get());
  if (tempaiplane && takeoffstart && takeoffend)
    tempaiplane->take_off(takeoffstart->position(), takeoffend->position());
}

void ShipController::diedmove() {
  surface::Sink(transform());
  // Jumps past the 5 s limit of unitcore::DeathTimer, which ends the sinking after about 3 s, some
  // 60 units down.
  if (diedtime > 3.0f) diedtime = 6.0f;
}
