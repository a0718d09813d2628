/*
 * Runs a friendly building: set up once, it searches for an enemy every frame and hands it to its
 * single mount through the surface helpers, until death turns Update() over to the death timer and
 * sinking.
 */
#include "combat/ai/Fri_building.h"

#include "combat/ai/AIController.h"
#include "combat/ai/SurfaceSteps.h"

void Fri_building::Start() {
  init_build();
}

void Fri_building::init_build() {
  if (isinit) return;
  // With canFight false an empty mount list is passed, so the weapon is left out of the set-up.
  surface::SetUp(*this, canFight ? surface::Mounts(&weapon, 1) : surface::Mounts(), true);
  effectpoint = bodyself ? bodyself->transform() : transform();
}

void Fri_building::init_info(const Attribute& curatt) {
  surface::Arm(*this, curatt, surface::Mounts(&weapon, 1), false);
}

void Fri_building::Reset_Fri_AI() {
  init_build();
  init_info(Cur_att);
  changeHP();
}

void Fri_building::Update() {
  if (isdie) {
    diedfun();
    diedmove();
    return;
  }
  findTarget();
  if (!canFight) return;
  surface::HandOver(
      *this, targetTra.get(), surface::Mounts(&weapon, 1),
      [this](WeaponFight& w) {
        w.fighttarget = targetTra.get();
        w.target_ai = targetAI.get();
      },
      [this] {
        targetTra = nullptr;
        targetAI = nullptr;
      });
}

void Fri_building::diedmove() {
  surface::Sink(transform());
}
