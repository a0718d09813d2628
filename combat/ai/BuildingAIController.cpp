/*
 * Drives an enemy building: it is set up once, armed on each reset, and then every frame either
 * sinks after death or looks for a target and passes it to its mount.
 */
#include "combat/ai/BuildingAIController.h"

#include "combat/ai/Fri_AIController.h"
#include "combat/ai/SurfaceSteps.h"

void BuildingAIController::Start() {
  init_build();
}

void BuildingAIController::init_build() {
  if (isinit) return;
  // A building that cannot fight is set up with an empty mount list, and Update likewise stops
  // before the hand-over.
  surface::SetUp(*this, canFight ? surface::Mounts(&weapon, 1) : surface::Mounts(), false);
  effectpoint = bodyself ? bodyself->transform() : transform();
}

void BuildingAIController::init_info(const Attribute& curatt) {
  surface::Arm(*this, curatt, surface::Mounts(&weapon, 1), false);
}

void BuildingAIController::Reset_AI() {
  init_build();
  init_info(Cur_att);
  changeHP();
}

void BuildingAIController::Update() {
  if (isdie) {
    diedfun();
    diedmove();
    return;
  }
  findTarget();
  if (!canFight) return;
  surface::HandOver(
      *this, targetTrans.get(), surface::Mounts(&weapon, 1),
      [this](WeaponFight& w) {
        w.fighttarget = targetTrans.get();
        w.target_fri = targetFri.get();
      },
      [this] {
        targetTrans = nullptr;
        targetFri = nullptr;
      });
}

void BuildingAIController::diedmove() {
  surface::Sink(transform());
}
