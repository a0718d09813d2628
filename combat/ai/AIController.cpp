/*
 * Holds what the enemy units share: choosing a target, taking hits, working out the lead point and
 * drawing their markers. Much of the arithmetic sits in unitcore; these methods pass it the unit's
 * state and hand the outcome to the HUD or the pools. AIPool calls the show and hide methods each
 * frame and picks between them by IsLive. TypeIndex names the unit in its pool and in the HUD's
 * per-unit calls, minimapindex on the radar, so both must be set before markers are drawn.
 */
#include "combat/ai/AIController.h"

#include "battle/UIController.h"
#include "battle/minimapcontroller.h"
#include "combat/HealthController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/Fri_AIController.h"
#include "combat/ai/FriendPool.h"
#include "combat/ai/UnitCore.h"
#include "combat/missilemove.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "foundation/GlobalInf.h"

using engine::Vector3;

Vector3 AIController::BodyPosition() const {
  if (bodyself) return bodyself->transform()->position();
  return transform()->position();
}

Vector3 AIController::RootPosition() const {
  return m_transform ? m_transform->position() : transform()->position();
}

// Both tests are needed: a dead unit may still be shown, and a hidden one need not be dead.
bool AIController::IsLive() const {
  return !isdie && gameObject()->activeInHierarchy();
}

// Asks for a rival unit first, from the enemy pool itself when isInternalInjury is set and from
// the friendly pool otherwise, then decides between that unit and the player. With no unit found
// the player is the target, or null if there is no player either.
void AIController::findTarget() {
  const Vector3 pos = RootPosition();
  engine::Transform* player =
      plane_smothfollow::instance ? plane_smothfollow::instance->plane_body.get() : nullptr;
  AIController* unitAI = nullptr;
  Fri_AIController* unitFri = nullptr;
  if (GlobalInf::isInternalInjury) {
    if (AIPool::instance) unitAI = AIPool::instance->calaitarget(pos, true, TypeIndex, true);
    targetAI = unitAI;
  } else {
    if (FriendPool::instance)
      unitFri = FriendPool::instance->calfirhttarget(pos, ai_type == AI_TYPE::aiplane);
    targetFri = unitFri;
  }
  if (GlobalInf::gameover) {
    targetTrans = nullptr;
    return;
  }
  if (!unitAI && !unitFri) {
    targetTrans = player;
    return;
  }
  // r runs from 0 to 9. With isInternalInjury 0 to 5 pick the player, 6 in 10; otherwise only 0
  // and 1 do, 2 in 10. The unit references are then cleared, so that they don't disagree with
  // targetTrans.
  const int r = engine::Random::RangeInclusive(0, 9);
  if (r < (GlobalInf::isInternalInjury ? 6 : 2)) {
    targetTrans = player;
    targetAI = nullptr;
    targetFri = nullptr;
    return;
  }
  targetTrans = unitAI ? unitAI->m_transform.get() : unitFri->m_transform.get();
}

void AIController::GetDamage(int hurt, int pene, int parent, bool isbullet) {
  (void)isbullet;
  // The callback credits the kill, with parent as the shooter and this unit's TypeIndex as the
  // victim. It goes to AIPool when enemies fight each other and to FriendPool otherwise.
  unitcore::TakeHit(*this, ai_type, hurt, pene, [&] {
    if (GlobalInf::isInternalInjury) {
      if (AIPool::instance) AIPool::instance->check_fightinfo(ai_type, parent, TypeIndex);
    } else if (FriendPool::instance) {
      FriendPool::instance->check_fightinfo(ai_type, parent, TypeIndex);
    }
  });
  changeHP();
}

// Deals a hit as large as MaxHP, with ArmorVal as its penetration. The shooter index -2 is the one
// AIPool::check_fightinfo credits to nobody.
void AIController::Setdied() {
  if (!health_con) return;
  GetDamage(health_con->MaxHP, health_con->ArmorVal, -2, false);
}

void AIController::change_fightinfo(AI_TYPE diedtype) {
  unitcore::CountKill(*fightinfo, diedtype);
}

void AIController::diedfun() {
  unitcore::DeathTimer(*this, ai_type);
}

void AIController::addmissile(missilemove* mis) {
  unitcore::AddMissile(curaimmissilelist, mis);
}

void AIController::decaimMissile(missilemove* mis) {
  unitcore::RemoveMissile(curaimmissilelist, mis);
}

Vector3 AIController::CalcAim() {
  const Vector3 body = BodyPosition();
  // Below speed 10 no lead is worked out: the aim is the body itself. The same holds without
  // playertra, as there is no gun position to lead from.
  if (AIspeed < 10.0f || !playertra) {
    isaim = true;
    aimpos = body;
    return aimpos;
  }
  const Vector3 forward = bodyself ? bodyself->transform()->forward() : transform()->forward();
  aimpos = unitcore::LeadAim(body, forward, AIspeed, playertra->position(), playerbulletspeed, isaim);
  return aimpos;
}

// Does CalcAim's work for another gun, but keeps the results in tempaimpos and tempisaim, so that
// the isaim and aimpos drawn by showAim_ai stay the player's. The lead starts at speed 1 here, not
// 10: at speed 5 this one leads and CalcAim doesn't.
Vector3 AIController::CalcAimPos(Vector3 bulletpos, float gunspeed) {
  const Vector3 body = BodyPosition();
  if (AIspeed < 1.0f) {
    tempisaim = true;
    tempaimpos = body;
    return tempaimpos;
  }
  const Vector3 forward = bodyself ? bodyself->transform()->forward() : transform()->forward();
  tempaimpos = unitcore::LeadAim(body, forward, AIspeed, bulletpos, gunspeed, tempisaim);
  return tempaimpos;
}

Vector3 AIController::ScreenPos() const {
  return maincam ? maincam->WorldToScreenPoint(BodyPosition()) : Vector3::zero();
}

namespace {

// Call signs show beside fighters in challenges only.
bool ShowsName(AI_TYPE t) {
  return GlobalInf::gamemode == TASKMODE::chanllenge && t == AI_TYPE::aiplane;
}

}  // namespace

void AIController::changeHP() {
  if (UIController::instance && health_con)
    UIController::instance->changeHP(TypeIndex, health_con->CurrentHP, health_con->MaxHP);
}

void AIController::showHPanddir() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  const unitcore::Marker m = unitcore::PlaceMarker(maincam.get(), BodyPosition(), FightDistance);
  curscreenpos = m.screen;
  scale_rate = m.scale;
  // The health bar shows on screen and the direction arrow off it; each branch also hides the
  // other's marker, so the two don't appear together.
  if (m.onscreen) {
    if (ShowsName(ai_type)) ui->ai_nameshow(curscreenpos, TypeIndex, true);
    ui->ai_showHP(curscreenpos, TypeIndex, true);
    ui->ai_dirshow(Vector3::zero(), TypeIndex, false, 0.6f, AI_TYPE::aiplane);
    return;
  }
  UIscreenpos = m.arrow;
  if (ShowsName(ai_type)) ui->ai_nameshow(Vector3::zero(), TypeIndex, false);
  ui->ai_showHP(Vector3::zero(), TypeIndex, false);
  ui->ai_dirshow(UIscreenpos, TypeIndex, true, scale_rate, ai_type);
}

void AIController::disappearhp_dir() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  if (ShowsName(ai_type)) ui->ai_nameshow(Vector3::zero(), TypeIndex, false);
  ui->ai_showHP(Vector3::zero(), TypeIndex, false);
  ui->ai_dirshow(Vector3::zero(), TypeIndex, false, 0.6f, AI_TYPE::aiplane);
}

void AIController::showframe() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  curscreenpos = ScreenPos();
  if (maincam && unitcore::OnScreen(curscreenpos, static_cast<float>(engine::Screen::width),
                                    static_cast<float>(engine::Screen::height))) {
    ui->ai_frameshow(curscreenpos, TypeIndex, true, ai_type);
  } else {
    ui->ai_frameshow(Vector3::zero(), TypeIndex, false, AI_TYPE::aiplane);
  }
}

void AIController::disappearframe() {
  if (UIController::instance)
    UIController::instance->ai_frameshow(Vector3::zero(), TypeIndex, false, AI_TYPE::aiplane);
}

void AIController::showAim_ai() {
  CalcAim();
  UIController* ui = UIController::instance;
  if (!ui) return;
  if (isaim && maincam) {
    ui->setAIaim(maincam->WorldToScreenPoint(aimpos), true, ai_type);
  } else {
    ui->setAIaim(Vector3::zero(), false, AI_TYPE::aiplane);
  }
}

void AIController::showMissileAI_yellow() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  curscreenpos = ScreenPos();
  if (maincam && unitcore::OnScreen(curscreenpos, static_cast<float>(engine::Screen::width),
                                    static_cast<float>(engine::Screen::height))) {
    ui->missileframe_yellow(curscreenpos, TypeIndex, true);
  } else {
    ui->missileframe_yellow(Vector3::zero(), TypeIndex, false);
  }
}

void AIController::minimapflag() {
  if (minimapcontroller::instance)
    minimapcontroller::instance->show_flag(ai_type, RootPosition(), transform()->eulerAngles().y,
                                           minimapindex, false);
}

// AIPool calls this for units that aren't live; only the last argument differs from minimapflag.
void AIController::minimapflag_dis() {
  if (minimapcontroller::instance)
    minimapcontroller::instance->show_flag(ai_type, RootPosition(), transform()->eulerAngles().y,
                                           minimapindex, true);
}
