/*
 * Makes the player's fighter trail the pivot moved by PlaneMoveController and runs its weapons,
 * effects, damage and death. init_plane has to run before the first LateUpdate, since it sets
 * m_Transform, and Start links the pivot. While the fighter lives, LateUpdate runs chase, control
 * surfaces, weapons and speed effects in that order; once getdamage has set isdied, it runs only
 * DeathStep until Reset_posrot revives the fighter. Missiles aimed at the player enter and leave
 * curMissileAimlist through the shared instance, and playerAim works out a lead point for a shot.
 */
#include "combat/plane_smothfollow.h"

#include <algorithm>
#include <cmath>

#include "battle/GameUIController.h"
#include "battle/UIController.h"
#include "battle/UIshake.h"
#include "battle/UIweaponCDcon.h"
#include "battle/minimapcontroller.h"
#include "combat/CamMove.h"
#include "combat/EffectPool.h"
#include "combat/HealthController.h"
#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/UnitCore.h"
#include "combat/bulletmove.h"
#include "combat/bulletpool.h"
#include "combat/groundtrigger.h"
#include "combat/missilemove.h"
#include "combat/missilepool.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/KavelVersionUtil.h"
#include "foundation/MyMath.h"

using engine::GameObject;
using engine::KeyCode;
using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

void Play(AudioType id) {
  if (AudioController::instance) AudioController::instance->play(id, 0.0f);
}

void Stop(AudioType id) {
  if (AudioController::instance) AudioController::instance->stop(id);
}

// One shot of weapon `kind` (1 gun, 2 multi-target, 3 single-target missile, 4 decoy) for the counters.
void ShowShot(int kind) {
  if (UIController::instance) UIController::instance->showbulletnum(kind);
}

// Without a HUD the stock reads as 0, so FireSalvo launches nothing.
int MultiMissilesLeft() {
  UIController* hud = UIController::instance;
  return hud && hud->weaponUIcon ? hud->weaponUIcon->cur_missile : 0;
}

void Show(const engine::Ref<Transform>& t, bool shown) {
  KavelVersionUtil::SetActiveRecursive(t ? t->gameObject() : nullptr, shown);
}

// Puts an effect under `parent` at its origin, unturned.
void Attach(Effectobj* e, Transform* parent) {
  e->transform()->SetParent(parent, false);
  e->transform()->SetLocalPosition(Vector3::zero());
  e->transform()->SetLocalRotation(Quaternion::identity());
}

}  // namespace

float plane_smothfollow::PivotSpeed() const {
  return PlaneMoveController::instance ? PlaneMoveController::instance->speed : 0.0f;
}

void plane_smothfollow::init_plane() {
  camculldistance.fill(0.0f);
  camculldistance[11] = 4000.0f;
  for (int layer : {13, 14, 15, 17, 18}) camculldistance[static_cast<size_t>(layer)] = 3000.0f;
  camculldistance[16] = 5000.0f;
  if (mainCam) mainCam->layerCullDistances = camculldistance;
  m_Transform = transform();
  if (!instance) instance = this;
  Show(left_fire, false);
  Show(right_fire, false);
  isdied = false;
  explosionobj = nullptr;
  lowhpsmoke = nullptr;
  iscrash_collision = false;
  isexplo = false;
  if (AIPool::instance) AIPool::instance->initinfo(fightdistance, plane_body.get());
  if (minimapcontroller::instance) minimapcontroller::instance->playerTra = plane_body;
  init_player(GlobalInf::CurPlayerAtt.curweapon, GlobalInf::CurPlayerAtt.curheal);
}

void plane_smothfollow::init_player(player_weapon curweapon, heal_att curheal) {
  if (PlayerHealth) PlayerHealth->set_heal(curheal);
  // The first game uses fixed damage values, with 0 for the multi-target missiles; health and the
  // HUD still come from the arguments.
  if (GlobalInf::gamefirst) {
    bullet_hurtdamage = 40;
    bullet_penetrationVal = 20;
    missile_hurtdamage = 620;
    missile_penetrationVal = 20;
    missile_duo_hurt = 0;
    missile_duo_pen = 0;
  } else {
    bullet_hurtdamage = curweapon.machgun;
    bullet_penetrationVal = curweapon.machgun_pen;
    missile_hurtdamage = curweapon.missile;
    missile_penetrationVal = curweapon.missile_pen;
    missile_duo_hurt = curweapon.missile_duo;
    missile_duo_pen = curweapon.missile_duo_pen;
  }
  if (UIController* hud = UIController::instance; hud && hud->weaponUIcon)
    hud->weaponUIcon->initinfo(curweapon);
}

// Under the camera, the effect can be slid in local space by SpeedEffects; without a camera it is
// only remembered.
void plane_smothfollow::set_speedeffect(GameObject* spobj) {
  speedeffect = spobj;
  if (!spobj || !mainCam) return;
  spobj->transform()->SetParent(mainCam->transform(), false);
  set_speedpos();
}

void plane_smothfollow::set_speedpos() {
  if (!speedeffect) return;
  speedeffect->transform()->SetLocalPosition(Vector3::zero());
  speedeffect->transform()->SetLocalRotation(Quaternion::identity());
}

void plane_smothfollow::Start() {
  if (PlaneMoveController* pivot = PlaneMoveController::instance) {
    target = pivot->transform();
    bodypoint = pivot->bodypoint;
  }
  if (bodypoint && plane_body) {
    plane_body->SetLocalPosition(bodypoint->localPosition());
    plane_body->SetLocalRotation(bodypoint->localRotation());
  }
  KavelVersionUtil::SetActiveRecursive(speedsmoke, false);
  contikill = curconti = 0;
}

void plane_smothfollow::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void plane_smothfollow::LateUpdate() {
  const float dt = engine::Time::deltaTime;
  if (isdied) {
    DeathStep(dt);
    return;
  }
  // Game over freezes a living fighter, while a death already begun plays on because it is tested
  // first.
  if (GlobalInf::gameover) return;
  // The chase moves the fighter first, so the aim marker and launch points use this frame's pose.
  ChaseStep(dt);
  ControlSurfaces(dt);
  if (!groundtrigger::triggered) WeaponsAndEffects(dt);
  SpeedEffects(dt);
}

// Two blends are stacked: this object follows the pivot in the world, and the body follows
// bodypoint in local space. With dt 0.02 and posDamping 5, each frame closes a tenth of the
// position gap; the clamp keeps a long frame from overshooting.
void plane_smothfollow::ChaseStep(float dt) {
  if (!target || !m_Transform) return;
  m_Transform->SetPosition(
      Vector3::Lerp(m_Transform->position(), target->position(), Mathf::Clamp01(dt * posDamping)));
  curpos = m_Transform->position();
  start_ro = m_Transform->rotation();
  end_to = target->rotation();
  m_Transform->SetRotation(Quaternion::Lerp(start_ro, end_to, dt * rotationDamping));
  if (!plane_body || !bodypoint) return;
  plane_body->SetLocalPosition(Vector3::Lerp(plane_body->localPosition(), bodypoint->localPosition(),
                                             Mathf::Clamp01(dt * posDamping)));
  plane_body->SetLocalRotation(
      Quaternion::Lerp(plane_body->localRotation(), bodypoint->localRotation(), dt * rotationDamping));
}

void plane_smothfollow::ControlSurfaces(float dt) {
  const bool stick = GlobalInf::PlaneCtrlType == PLANECTRLTYPE::BUTTON;
  // The two inputs have opposite axis order: pitch is y on the stick but x on gravityAxis.
  const float pitch = stick ? Joystick::joystickAxis.y : Joystick::gravityAxis.x;
  const float roll = stick ? Joystick::joystickAxis.x : Joystick::gravityAxis.y;
  if (leftempennage) {
    // One angle, read from the left surface, drives both, so they stay together. LerpAngle takes
    // the short way round: a reading of 350 returns to 0 through 10 degrees, not 350. Input below
    // 0.1 counts as released, and the surface then centres at half the rate.
    const float from = leftempennage->localEulerAngles().x;
    empennage_curangle = Mathf::Abs(pitch) >= 0.1f
                             ? Mathf::LerpAngle(from, -pitch * empennage_angle, dt * 4.0f)
                             : Mathf::LerpAngle(from, 0.0f, dt * 2.0f);
    leftempennage->SetLocalEulerAngles({empennage_curangle, 0.0f, 0.0f});
    if (rightempennage) rightempennage->SetLocalEulerAngles({empennage_curangle, 0.0f, 0.0f});
  }
  if (leftblank) {
    const bool moving = Mathf::Abs(roll) >= 0.1f;
    const Vector3 l = leftblank->localEulerAngles();
    // The two sides go opposite ways: roll 0.5 with flank_angle 20 sends the left toward -10 and
    // the right toward 10. Their y and z angles are kept as read.
    flank_curangle_left = moving ? Mathf::LerpAngle(l.x, -roll * flank_angle, dt * 4.0f)
                                 : Mathf::LerpAngle(l.x, 0.0f, dt * 2.0f);
    leftblank->SetLocalEulerAngles({flank_curangle_left, l.y, l.z});
    if (rightblank) {
      const Vector3 rr = rightblank->localEulerAngles();
      flank_curangle_right = moving ? Mathf::LerpAngle(rr.x, roll * flank_angle, dt * 4.0f)
                                    : Mathf::LerpAngle(rr.x, 0.0f, dt * 2.0f);
      rightblank->SetLocalEulerAngles({flank_curangle_right, rr.y, rr.z});
    }
  }
}

void plane_smothfollow::WeaponsAndEffects(float dt) {
  // Aim marker, while the camera is behind the fighter.
  if (mainCam && plane_body &&
      m_Transform->InverseTransformPoint(mainCam->transform()->position()).z < 0.0f) {
    const Vector3 ahead = plane_body->position() + plane_body->forward() * 180.0f;
    if (UIController::instance)
      UIController::instance->SetPlayerAim(mainCam->WorldToScreenPoint(ahead), true);
  } else {
    if (UIController::instance) UIController::instance->SetPlayerAim(Vector3::zero(), false);
  }

  if (machinegunFlag) {
    Show(left_fire, true);
    Show(right_fire, true);
    FireGun();
  } else {
    Stop(AudioType::Gun);
    Show(left_fire, false);
    Show(right_fire, false);
  }

  // Holding the flag gives one salvo: havemissileshotduo blocks more until a frame finds the flag
  // cleared. The single missile below has its own latch of the same kind.
  if (guidedmissileFlag) {
    if (!havemissileshotduo) FireSalvo();
  } else {
    havemissileshotduo = false;
  }
  if (singlemissileFlag) {
    if (!havemissileshot) FireSingle();
  } else {
    havemissileshot = false;
  }

  float jet = 1.0f;
  if (accflag || engine::Input::GetKey(KeyCode::Z) || PivotSpeed() > 120.0f) {
    KavelVersionUtil::SetActiveRecursive(speedsmoke,
                                         m_Transform->position().y > 500.0f && GlobalInf::ishavespeedsmoke);
    jet = 1.3f;
  } else {
    KavelVersionUtil::SetActiveRecursive(speedsmoke, false);
  }
  if (static_cast<int>(GlobalInf::CurrentQuality()) > 101) {
    for (const auto& j : {left_jet, right_jet}) {
      if (!j) continue;
      const float z = j->localScale().z;
      // The jet length closes a share dt of the gap: from 1.0 toward 1.3 with dt 0.02 it becomes
      // 1.006.
      j->SetLocalScale({1.0f, 1.0f, z + (jet - z) * Mathf::Clamp01(dt)});
    }
  }
}

void plane_smothfollow::SpeedEffects(float dt) {
  const float speed = PivotSpeed();
  AudioController* audio = AudioController::instance;
  Vector3 goal = nearpos;
  if (accflag || engine::Input::GetKey(KeyCode::Z)) {
    if (m_Transform->position().y > 200.0f && speed > 140.0f) goal = farpos;
    if (speed > 140.0f && audio) audio->setpitch_acc();
    // With dt 0.02 a view of 60 degrees widens by 0.12 in this frame; the way back uses half that
    // rate.
    if (mainCam) mainCam->fieldOfView = Mathf::Lerp(mainCam->fieldOfView, 75.0f, dt * 0.4f);
  } else {
    if (mainCam) mainCam->fieldOfView = Mathf::Lerp(mainCam->fieldOfView, 60.0f, dt * 0.2f);
    if (speed > 140.0f && audio) audio->setpitch_dec();
  }
  if (speedeffect) {
    Transform* t = speedeffect->transform();
    t->SetLocalPosition(Vector3::Lerp(t->localPosition(), goal, Mathf::Clamp01(dt)));
  }
  if (nearCam && mainCam) nearCam->fieldOfView = mainCam->fieldOfView;
}

void plane_smothfollow::FireGun() {
  bulletmove* bullet = bulletpool::instance ? bulletpool::instance->GetplayerBullet() : nullptr;
  // Without a bullet the whole shot is skipped, including sound, counter and change of barrel.
  if (!bullet) return;
  curbullet = bullet;
  Play(AudioType::Gun);
  Transform* muzzle = isleftfire ? left_fire.get() : right_fire.get();
  if (muzzle) {
    bullet->transform()->SetPosition(muzzle->position() + muzzle->forward() * 15.0f);
    bullet->transform()->SetRotation(muzzle->rotation());
  }
  bullet->targetAI = curAI;
  bullet->isplayerbullet = true;
  bullet->movespeed = machinespeed;
  bullet->shot(bullet_hurtdamage, bullet_penetrationVal, -1, false);
  ShowShot(1);
  // Single and untargeted missiles flip the same toggle, so a missile launch also changes which
  // barrel fires next.
  isleftfire = !isleftfire;
}

// What shot reads from the missile is set before the call, and the pivot's speed makes it leave at
// the fighter's pace. Without a point the missile keeps its current pose.
void plane_smothfollow::Launch(missilemove* m, Transform* point, AIController* aim, int hurt, int pen,
                               int counter) {
  curmissile = m;
  Play(AudioType::Missile);
  if (point) {
    m->transform()->SetPosition(point->position());
    m->transform()->SetRotation(point->rotation());
  }
  m->targetAI = aim;
  m->isplayerbullet = true;
  m->shot(hurt, pen, -1, PivotSpeed());
  ShowShot(counter);
}

// Fires one missile per locked unit, or a single unguided one when the list is empty. The stock is
// read again before each launch, so a salvo can end partway; the latch is set first, so a failed
// attempt also uses up the press.
void plane_smothfollow::FireSalvo() {
  havemissileshotduo = true;
  missilepool* pool = missilepool::instance;
  if (!curAIList.empty()) {
    for (const auto& unit : curAIList) {
      if (!unit) continue;
      if (MultiMissilesLeft() <= 0) return;
      missilemove* m = pool ? pool->GetMissileduo() : nullptr;
      if (!m) return;
      // The unit's side in local space picks the launcher: x of -30 fires from the left, 30 from
      // the right, and dead ahead counts as left.
      const bool left = m_Transform->InverseTransformPoint(unit->transform()->position()).x <= 0.0f;
      Launch(m, left ? left_missile : right_missile, unit, missile_duo_hurt, missile_duo_pen, 2);
    }
    return;
  }
  if (MultiMissilesLeft() <= 0) return;
  missilemove* m = pool ? pool->GetMissileduo() : nullptr;
  if (!m) return;
  Transform* point = isleftfire ? left_missile.get() : right_missile.get();
  isleftfire = !isleftfire;
  Launch(m, point, nullptr, missile_duo_hurt, missile_duo_pen, 2);
}

void plane_smothfollow::FireSingle() {
  havemissileshot = true;
  missilemove* m = missilepool::instance ? missilepool::instance->GetMissile() : nullptr;
  if (!m) return;
  Transform* point = isleftfire ? left_missile.get() : right_missile.get();
  isleftfire = !isleftfire;
  Launch(m, point, missileCurAi, missile_hurtdamage, missile_penetrationVal, 3);
}

void plane_smothfollow::youdaodanfire() {
  EffectPool* pool = EffectPool::instance;
  Effectobj* flare = pool ? pool->GetEffectObj(static_cast<int>(EFFECTTYPE::youdaodan)) : nullptr;
  if (flare) {
    tempeffect = flare;
    if (youdaodan_point) Attach(flare, youdaodan_point);
    flare->showeffect();
    ShowShot(4);
  }
  // This runs even when no flare effect was available. Without targetTra the missiles fly on
  // straight. Their flags are reset by hand because decaimMissile would erase entries from the
  // list being walked.
  for (const auto& m : curMissileAimlist) {
    if (!m) continue;
    m->targetTra = nullptr;
    m->ishaveaim = false;
  }
  curMissileAimlist.clear();
}

void plane_smothfollow::addaimMissile(missilemove* mis) {
  curMissileAimlist.emplace_back(mis);
}

// Erasing by pointer also removes duplicate entries and tolerates a missile that is not listed.
// The HUD warning ends only when the list is empty.
void plane_smothfollow::decaimMissile(missilemove* mis) {
  std::erase_if(curMissileAimlist, [mis](const engine::Ref<missilemove>& m) { return m.get() == mis; });
  if (mis) mis->ishaveaim = false;
  if (curMissileAimlist.empty() && UIController::instance) UIController::instance->planeisaim(false);
}

void plane_smothfollow::change_fightinfo(AI_TYPE diedtype) {
  unitcore::CountKill(*fightinfo, diedtype);
  // Only fighter kills extend the streak.
  if (diedtype == AI_TYPE::aiplane) ++curconti;
}

planefightinfo plane_smothfollow::GetPlayerFightinfo() const {
  return planefightinfo{-1, fightinfo};
}

// Returns a fraction, not a percentage: 300 of 600 gives 0.5.
float plane_smothfollow::GetHPpercent() const {
  if (!PlayerHealth) return 0.0f;
  return static_cast<float>(PlayerHealth->CurrentHP) / static_cast<float>(PlayerHealth->MaxHP);
}

// The heading is flattened so that the 1000 units ahead stay level. A fighter at the origin facing
// +z gives (-100, 400, 1000); one pointing straight up has no level heading and keeps only the
// side and height offsets.
Vector3 plane_smothfollow::GetForwardpos() const {
  Vector3 flat = m_Transform->forward();
  flat.y = 0.0f;
  flat = flat.magnitude() > 0.00001f ? flat.normalized() : Vector3::zero();
  return m_Transform->position() + flat * 1000.0f - m_Transform->right() * 100.0f + Vector3::up() * 400.0f;
}

// The flag and crash point are stored before getdamage, which uses both if the fighter dies. The
// blow equals full health, its penetration matches the armour, and -2 as parent marks a crash.
void plane_smothfollow::crashcollision() {
  iscrash_collision = true;
  crashpoint = m_Transform->position() - m_Transform->forward() * 10.0f;
  if (PlayerHealth) getdamage(PlayerHealth->MaxHP, PlayerHealth->ArmorVal, -2, false);
}

// A lethal hit runs the death block once, since isdied turns later calls away, and then goes on to
// the hit sound, HUD and smoke like other hits.
void plane_smothfollow::getdamage(int hurt, int pene, int parent, bool isbullet) {
  if (isdied || GlobalInf::gameover || !PlayerHealth) return;
  if (PlayerHealth->getDamage(hurt, pene)) {
    ++fightinfo->diednum;
    if (AIPool::instance) AIPool::instance->check_fightinfo(AI_TYPE::aiplane, parent, -1);
    if (GlobalInf::gamemode == TASKMODE::level && !GlobalInf::gamefirst)
      if (GameUIController::instance) GameUIController::instance->enable_reliveui();
    if (!iscrash_collision) {
      if (cam_move) cam_move->isdied = true;
      set_speedpos();
    }
    isdied = true;
    diedtime = 0.0f;
    // contikill keeps the best streak: runs of 3, 5 and 2 leave 5.
    contikill = std::max(contikill, curconti);
    curconti = 0;
    if (!explosionobj && EffectPool::instance) {
      if (Effectobj* e = EffectPool::instance->GetEffectObj(static_cast<int>(EFFECTTYPE::diedexplosion))) {
        Attach(e, effectpoint ? effectpoint.get() : transform());
        // For a crash the attached explosion is moved to the stored point, 10 units behind the
        // fighter's position at impact.
        if (parent == -2) e->transform()->SetPosition(crashpoint);
        // Attached effects are switched on directly: the fighter returns them itself.
        e->gameObject()->SetActive(true);
        explosionobj = e;
      }
    }
    Stop(AudioType::Gun);
    Play(AudioType::playerExplosion);
  }
  Play(isbullet ? AudioType::BulletHit : AudioType::MissileHit);
  if (UIController::instance)
    UIController::instance->change_playerHP(PlayerHealth->CurrentHP, PlayerHealth->MaxHP, isbullet);
  if (PlayerHealth->check_lowhp() && !lowhpsmoke && EffectPool::instance) {
    if (Effectobj* e = EffectPool::instance->GetEffectObj(static_cast<int>(EFFECTTYPE::lowhpsmoke))) {
      Attach(e, effectpoint ? effectpoint.get() : transform());
      e->gameObject()->SetActive(true);
      lowhpsmoke = e;
    }
  }
}

// The references are cleared even without a pool, since getdamage takes new effects only while
// they are null; a second call finds nothing to return.
void plane_smothfollow::ReturnAttachedEffects() {
  if (EffectPool* pool = EffectPool::instance) {
    if (lowhpsmoke) pool->RecycleEffect(static_cast<int>(EFFECTTYPE::lowhpsmoke), lowhpsmoke);
    if (explosionobj) pool->RecycleEffect(static_cast<int>(EFFECTTYPE::diedexplosion), explosionobj);
  }
  lowhpsmoke = nullptr;
  explosionobj = nullptr;
}

void plane_smothfollow::DeathStep(float dt) {
  diedtime += dt;
  // The clock restarts here, so this block repeats every 4 seconds until the reset, with no
  // effects left to return after the first pass.
  if (diedtime > 4.0f) {
    diedtime = 0.0f;
    ReturnAttachedEffects();
    Show(plane_body, false);
  }
  if (iscrash_collision) {
    if (cam_move) cam_move->diedmove();
    return;
  }
  if (!plane_body) return;
  plane_body->Translate(0.0f, 0.0f, PivotSpeed() * dt, engine::Space::Self);
  plane_body->SetRotation(
      Quaternion::Lerp(plane_body->rotation(), Quaternion::Euler(85.0f, 0.0f, 0.0f), dt * 0.2f));
  // At 3 seconds the explosion is replayed by switching it off and on, about a second before it is
  // returned; isexplo prevents a further replay.
  if (diedtime > 3.0f && !isexplo) {
    isexplo = true;
    if (explosionobj) {
      explosionobj->gameObject()->SetActive(false);
      explosionobj->gameObject()->SetActive(true);
    }
  }
}

// The pivot goes back first and the body takes its rest pose; this object catches up through
// ChaseStep once isdied is false again.
void plane_smothfollow::Reset_posrot() {
  if (PlaneMoveController::instance) PlaneMoveController::instance->reset_pos();
  if (plane_body && bodypoint) {
    plane_body->SetLocalPosition(bodypoint->localPosition());
    plane_body->SetLocalRotation(bodypoint->localRotation());
  }
  isdied = false;
  ReturnAttachedEffects();
  iscrash_collision = false;
  isexplo = false;
  if (cam_move) cam_move->reset();
  if (PlayerHealth) {
    PlayerHealth->resetheal();
    if (UIController::instance)
      UIController::instance->change_playerHP(PlayerHealth->CurrentHP, PlayerHealth->MaxHP, false);
  }
  Show(plane_body, true);
  if (UIController* hud = UIController::instance; hud && hud->shakeui) hud->shakeui->stopshake();
}

Vector3 plane_smothfollow::playerAim(Vector3 bulletpos, float bulletspeed) {
  playerspeed = PivotSpeed();
  aimpos = Vector3::zero();
  const Vector3 body = plane_body ? plane_body->position() : m_Transform->position();
  const Vector3 forward = plane_body ? plane_body->forward() : m_Transform->forward();
  // Near standstill there is nothing to lead, and the speed ratio below would divide by almost
  // zero.
  if (playerspeed < 1.0f) {
    isaim = true;
    aimpos = body;
  } else {
    targetDir = bulletpos - body;
    angle = Vector3::Angle(targetDir, forward);
    distence = targetDir.magnitude();
    a = MyMath::GetPom(bulletspeed / playerspeed, 2.0f);
    b = MyMath::GetRad(distence, angle);
    c = distence * distence;
    d = MyMath::GetDelta(a, b, c);
    if (d < 0.0f || !std::isfinite(d)) {
      isaim = false;
    } else {
      isaim = true;
      // A shot as fast as the player (a = 0) has no finite root: the helper then gives 0,
      // which aims at the body.
      r = MyMath::GetSqrtOfMath(a, b, d);
      // A negative distance would put the meeting point behind the fighter, on a path it has
      // already flown.
      if (r < 0.0f) isaim = false;
      aimpos = body + forward * r;
    }
  }
  // A result of exactly zero counts as no aim and also falls back to the body.
  if (isaim && !(aimpos == Vector3::zero())) return aimpos;
  aimpos = body;
  return aimpos;
}
