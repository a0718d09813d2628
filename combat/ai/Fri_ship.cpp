/*
 * Runs a friendly warship: Update() searches for an enemy, lets a carrier launch fighters, then
 * hands the target to the mounts. Once dead, the ship only advances its death timer and sinks.
 */
#include "combat/ai/Fri_ship.h"

#include "combat/ai/AIController.h"
#include "combat/ai/Fri_plane.h"
#include "combat/ai/FriendPool.h"
#include "combat/ai/SurfaceSteps.h"
#include "engine/core/Log.h"

void Fri_ship::Start() {
  init_ship();
}

void Fri_ship::init_ship() {
  if (isinit) return;
  surface::SetUp(*this, canFight ? surface::Mounts(weaponlist) : surface::Mounts(), true);
}

void Fri_ship::init_info(const Attribute& curatt) {
  surface::Arm(*this, curatt, weaponlist, true);
}

void Fri_ship::Reset_Fri_AI() {
  init_ship();
  init_info(Cur_att);
  changeHP();
}

void Fri_ship::Update() {
  if (isdie) {
    diedfun();
    diedmove();
    return;
  }
  findTarget();
  // Placed before the canFight test so that a carrier without working mounts still launches.
  if (ismujian) Check_plane();
  if (!canFight) return;
  surface::HandOver(
      *this, targetTra.get(), weaponlist,
      [this](WeaponFight& w) {
        w.fighttarget = targetTra.get();
        w.target_ai = targetAI.get();
      },
      [this] {
        targetTra = nullptr;
        targetAI = nullptr;
      });
}

void Fri_ship::Check_plane() {
  timecheck += engine::Time::deltaTime;
  // Tries a launch once more than 1.5 seconds have built up. The timer restarts even if no fighter
  // is free, so the next try waits as long again.
  if (timecheck <= 1.5f) return;
  timecheck = 0.0f;
  temp_ai = FriendPool::instance ? FriendPool::instance->ship_creat_plane() : nullptr;
  tempaiplane = dynamic_cast<Fri_plane*>(temp_ai.get());
  if (tempaiplane && takeoffstart && takeoffend)
    tempaiplane->take_off(takeoffstart->position(), takeoffend->position());
}

void Fri_ship::diedmove() {
  engine::Debug::Log("fri ship died move");
  surface::Sink(transform());
  // A timer just past 3 jumps to 6, skipping the time between for the next diedfun() call.
  if (diedtime > 3.0f) diedtime = 6.0f;
}
