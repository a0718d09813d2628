/*
 * Gives friendly units their shared steps: it picks an enemy through AIPool, passes hits, kills
 * and death timing to the unitcore helpers, and works out where a shooter should aim at this unit.
 * GetDamage() ends in changeHP(), so the HUD bar follows the hit. FriendPool's frame loop drives
 * the marker methods, calling the show pair for live units and the hide pair for the others. Calls
 * to the pool, UI and minimap singletons are skipped while those are null.
 */
#include "combat/ai/Fri_AIController.h"

#include "battle/UIController.h"
#include "battle/minimapcontroller.h"
#include "combat/HealthController.h"
#include "combat/ai/AIController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/UnitCore.h"
#include "combat/missilemove.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "foundation/GlobalInf.h"

using engine::Vector3;

Vector3 Fri_AIController::BodyPosition() const {
  if (bodyself) return bodyself->transform()->position();
  return transform()->position();
}

Vector3 Fri_AIController::RootPosition() const {
  return m_transform ? m_transform->position() : transform()->position();
}

bool Fri_AIController::IsLive() const {
  return !isdie && gameObject()->activeInHierarchy();
}

void Fri_AIController::findTarget() {
  AIController* unit = AIPool::instance ? AIPool::instance->calaitarget(
                                              RootPosition(), fri_type == AI_TYPE::aiplane, -1, false)
                                        : nullptr;
  // targetTra ends up null when no enemy was found, when the enemy has no m_transform, or once the
  // game is over. In that last case targetAI can still be set, so test targetTra before using the
  // target.
  targetAI = unit;
  targetTra = unit && !GlobalInf::gameover ? unit->m_transform.get() : nullptr;
}

void Fri_AIController::GetDamage(int hurt, int pene, int parent) {
  // The kill credit is passed as a callback, so TakeHit decides whether it runs. changeHP() comes
  // afterwards to send the bar the health left by the hit.
  unitcore::TakeHit(*this, fri_type, hurt, pene, [&] {
    if (AIPool::instance) AIPool::instance->check_fightinfo(fri_type, parent, TypeIndex);
  });
  changeHP();
}

void Fri_AIController::Setdied() {
  if (!health_con) return;
  // A forced death takes the ordinary damage path, with full health as the hurt and the unit's own
  // armour as the penetration. The parent of -2 is no list index and differs from the -1 that
  // FriendPool uses for the player.
  GetDamage(health_con->MaxHP, health_con->ArmorVal, -2);
}

void Fri_AIController::change_fightinfo(AI_TYPE diedtype) {
  unitcore::CountKill(*fightinfo, diedtype);
}

void Fri_AIController::diedfun() {
  unitcore::DeathTimer(*this, fri_type);
}

void Fri_AIController::addmissile(missilemove* mis) {
  unitcore::AddMissile(curaimmissilelist, mis);
}

void Fri_AIController::decaimMissile(missilemove* mis) {
  unitcore::RemoveMissile(curaimmissilelist, mis);
}

Vector3 Fri_AIController::CalcAimPos(Vector3 bulletpos, float gunspeed) {
  const Vector3 body = BodyPosition();
  // Below a speed of 1 the unit counts as standing still, so the aim point is the body itself with
  // no lead.
  if (AIspeed < 1.0f) {
    tempisaim = true;
    tempaimpos = body;
    return tempaimpos;
  }
  const Vector3 forward = bodyself ? bodyself->transform()->forward() : transform()->forward();
  tempaimpos = unitcore::LeadAim(body, forward, AIspeed, bulletpos, gunspeed, tempisaim);
  return tempaimpos;
}

Vector3 Fri_AIController::ScreenPos() const {
  return maincam ? maincam->WorldToScreenPoint(BodyPosition()) : Vector3::zero();
}

namespace {

bool ShowsName(AI_TYPE t) {
  return GlobalInf::gamemode == TASKMODE::chanllenge && t == AI_TYPE::aiplane;
}

}  // namespace

void Fri_AIController::changeHP() {
  if (UIController::instance && health_con)
    UIController::instance->fri_changeHP(TypeIndex, health_con->CurrentHP, health_con->MaxHP);
}

void Fri_AIController::showHPanddir() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  // One PlaceMarker result drives both branches, and each branch hides what the other draws.
  // Without those hide calls a unit crossing the screen edge would leave its old bar or arrow
  // behind.
  const unitcore::Marker m = unitcore::PlaceMarker(maincam.get(), BodyPosition(), FightDistance);
  curscreenpos = m.screen;
  scale_rate = m.scale;
  if (m.onscreen) {
    if (ShowsName(fri_type)) ui->fri_nameshow(curscreenpos, TypeIndex, true);
    ui->fri_showHP(curscreenpos, TypeIndex, true);
    ui->fri_dirshow(Vector3::zero(), TypeIndex, false, 0.6f, AI_TYPE::aiplane);
    return;
  }
  UIscreenpos = m.arrow;
  if (ShowsName(fri_type)) ui->fri_nameshow(Vector3::zero(), TypeIndex, false);
  ui->fri_showHP(Vector3::zero(), TypeIndex, false);
  ui->fri_dirshow(UIscreenpos, TypeIndex, true, scale_rate, fri_type);
}

void Fri_AIController::disappearhp_dir() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  if (ShowsName(fri_type)) ui->fri_nameshow(Vector3::zero(), TypeIndex, false);
  ui->fri_showHP(Vector3::zero(), TypeIndex, false);
  ui->fri_dirshow(Vector3::zero(), TypeIndex, false, 0.6f, AI_TYPE::aiplane);
}

void Fri_AIController::minimapshow() {
  if (minimapcontroller::instance)
    minimapcontroller::instance->fri_show_flag(fri_type, RootPosition(), transform()->eulerAngles().y,
                                               minimapindex, false);
}

void Fri_AIController::minimapdis() {
  if (minimapcontroller::instance)
    minimapcontroller::instance->fri_show_flag(fri_type, RootPosition(), transform()->eulerAngles().y,
                                               minimapindex, true);
}
