/*
 * Flies the player's plane: each late frame it checks the battle area, applies steering, speed and
 * lift, then looks for a finished landing. The main transform carries position, heading and pitch,
 * while bodypoint carries only the visible bank and forward lean. The levelling factors and the
 * lift are computed after they are used, so each frame works with those of the frame before.
 * groundtrigger::triggered switches between airfield and flight rules throughout. startpos is the
 * pose to which the plane is returned.
 */
#include "combat/PlaneMoveController.h"

#include "battle/UIController.h"
#include "combat/Joystick.h"
#include "combat/groundtrigger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;

namespace {

AudioController* Audio() {
  return AudioController::instance;
}

}  // namespace

void PlaneMoveController::Awake() {
  if (!instance) instance = this;
  m_transform = transform();
  groundtrigger::triggered = false;
  island = true;
}

void PlaneMoveController::Start() {
  if (bodypoint) body_startpos = bodypoint->localPosition();
  startpos = PosRot{m_transform->position(), m_transform->eulerAngles()};
}

void PlaneMoveController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PlaneMoveController::initinfo(ctl_att c) {
  // Below this quality value the record is ignored and the fixed handling values apply.
  if (static_cast<int>(GlobalInf::CurrentQuality()) < 100) {
    Maxspeed = 180.0f;
    TakeoffSpeed = 120.0f;
    Maxspeedlimit = 160.0f;
    accSpeed = 25.0f;
    rotation_base_x = 30.0f;
    rotation_base_y = 30.0f;
    body_rotation_z = 70.0f;
    return;
  }
  Maxspeed = static_cast<float>(c.maxspeed);
  TakeoffSpeed = static_cast<float>(c.takeoffspeed);
  Maxspeedlimit = static_cast<float>(c.maxspeedlimit);
  accSpeed = static_cast<float>(c.accspeed);
  rotation_base_x = static_cast<float>(c.rotatex);
  rotation_base_y = static_cast<float>(c.rotatey);
  body_rotation_z = static_cast<float>(c.bodyz);
}

void PlaneMoveController::init_posrot(PosRot curpr) {
  // A start below 50 units begins at a standstill, a higher one already flying. This reads
  // TakeoffSpeed, so initinfo belongs before this call.
  speed = curpr.pos.y < 50.0f ? 0.0f : TakeoffSpeed;
  const Quaternion rot = Quaternion::Euler(curpr.rot);
  m_transform->SetPosition(curpr.pos);
  m_transform->SetRotation(rot);
  // The follower jumps along with the plane, so it does not have to catch up from the old place.
  if (plane_smothfollow* f = plane_smothfollow::instance; f && f->m_Transform) {
    f->m_Transform->SetPosition(curpr.pos);
    f->m_Transform->SetRotation(rot);
  }
  startpos = curpr;
  isdied = false;
}

void PlaneMoveController::PlaceAtStart(float raise) {
  const Quaternion rot = Quaternion::Euler(startpos.rot);
  m_transform->SetPosition(startpos.pos + Vector3::up() * raise);
  m_transform->SetRotation(rot);
  if (plane_smothfollow* f = plane_smothfollow::instance; f && f->m_Transform) {
    f->m_Transform->SetPosition(startpos.pos);
    f->m_Transform->SetRotation(rot);
  }
}

void PlaneMoveController::reset_pos() {
  // A low start is resumed in the air: a start height of 8 becomes 308. A start at 100 or above is
  // used as it is.
  PlaceAtStart(startpos.pos.y < 100.0f ? 300.0f : 0.0f);
  isdied = false;
  groundtrigger::triggered = false;
}

void PlaneMoveController::LateUpdate() {
  if (isdied || !GlobalInf::loading_over) return;
  const float dt = engine::Time::deltaTime;
  // The area check may move the plane, so it comes before steering; the landing check comes last,
  // to see the final height and speed.
  AreaStep(dt);
  ControlStep(dt);
  LandingStep();
  // The engine pitch rises with speed up to 1 at takeoff speed and is left unchanged beyond that.
  if (speed <= TakeoffSpeed && Audio()) Audio()->setpitch(speed / TakeoffSpeed);
}

void PlaneMoveController::AreaStep(float dt) {
  auto measure = [this] {
    rangevec = m_transform->position() - GlobalInf::centerpoint;
    // The range is a horizontal distance; height has its own limit of 4000.
    rangevec.y = 0.0f;
    return rangevec.magnitude();
  };
  const float range = static_cast<float>(GlobalInf::flyrange);
  if (!isoutrange) {
    if (measure() > range || m_transform->position().y > 4000.0f) {
      backtime = 0.0f;
      isoutrange = true;
      if (Audio()) Audio()->play(AudioType::warning, 0.0f);
      if (UIController* hud = UIController::instance) {
        hud->show_hitinfo("You fly out of melee range, please return back!");
        hud->hitinfo_appear();
      }
    }
    return;
  }
  backtime += dt;
  // After ten seconds outside, the plane is put back at its start. The check below already sees
  // the new position, so the warning ends in the same frame if the start lies within range.
  if (backtime > 10.0f) PlaceAtStart(startpos.pos.y > 100.0f ? 0.0f : 600.0f);
  if (measure() < range && m_transform->position().y < 4000.0f) {
    isoutrange = false;
    if (Audio()) Audio()->stop(AudioType::warning);
    if (UIController::instance) UIController::instance->hitinfo_disappear();
  }
}

void PlaneMoveController::ControlStep(float dt) {
  const bool stick = GlobalInf::PlaneCtrlType == PLANECTRLTYPE::BUTTON;
  const float r = stick ? Joystick::joystickAxis.x : Joystick::gravityAxis.y;
  const float p = stick ? Joystick::joystickAxis.y : Joystick::gravityAxis.x;
  // The curve shapes only the stick's heading change; the bank uses the raw value.
  const float t = stick ? rotateCurve.Evaluate(r) : r;
  const bool onAirfield = groundtrigger::triggered;

  rotationx = m_transform->eulerAngles().x;
  rotationz = bodypoint->localEulerAngles().z;

  // For display only: at speed 120 a full turn shows 960 - 20 = 940. Flight itself loses no speed
  // in turns.
  const float shownSpeed = speed * 8.0f - (speed > 12.0f ? 20.0f * Mathf::Abs(r) : 0.0f);
  if (UIController::instance)
    UIController::instance->showspeedandheight(static_cast<int>(shownSpeed),
                                               static_cast<int>(m_transform->position().y));

  if (!onAirfield) {
    if (speed > 0.75f * TakeoffSpeed) {
      // Negative input pitches at the full rate, positive input ever more slowly as the angle
      // grows. At 30 degrees the factor is 0.8 - 0.3 = 0.5, and at 80 it reaches 0, which ends the
      // pitching there.
      const float pitch =
          p <= 0.0f ? p * dt * rotation_base_x : (0.8f - divesalto) * p * dt * rotation_base_x;
      m_transform->Rotate(Vector3::right(), pitch, Space::Self);
    }
    m_transform->Rotate(Vector3::up(), dt * rotation_base_y * t, Space::World);
    // Banking slows as the bank grows and stops near 45 degrees, where rightleftsoftabs reaches 1.
    // A pitch angle of 40 degrees takes off another 0.2, so the limit falls to about 36.
    bodypoint->Rotate(Vector3::forward(),
                      r * (body_rotation_z * -dt * (1.0f - rightleftsoftabs - diveblocker)), Space::Self);
  } else if (speed > 1.0f) {
    // On the airfield the plane only steers while rolling, so it cannot turn on the spot.
    m_transform->Rotate(Vector3::up(), t * dt * rotation_base_y_di, Space::World);
  }

  // Levelling factors.
  if (r <= 0.0f && rotationz > 0.0f && rotationz < 90.0f) {
    rightleftsoft = rotationz * 2.2f / -100.0f;
  } else if (r >= 0.0f && rotationz > 270.0f) {
    rightleftsoft = rotationz * -2.2f / 100.0f + 7.92f;
  }
  rightleftsoft = Mathf::Clamp(rightleftsoft, -1.0f, 1.0f);
  // Bank angles under about half a degree count as level, which keeps self-levelling from
  // trembling around zero.
  if (rightleftsoft > -0.01f && rightleftsoft < 0.01f) rightleftsoft = 0.0f;
  rightleftsoftabs = Mathf::Abs(rightleftsoft);
  if (rotationx < 90.0f) {
    divesalto = rotationx / 100.0f;
    diveblocker = rotationx / 200.0f;
  } else {
    if (rotationx > 90.0f) divesalto = -0.2f;
    diveblocker = 0.0f;
  }

  // Roll-out assist: the stick against the bank.
  if (rotationz < 180.0f && r > 0.0f)
    bodypoint->Rotate(Vector3::forward(), rightleftsoft * dt * body_rotation_z);
  if (rotationz > 180.0f && r < 0.0f)
    bodypoint->Rotate(Vector3::forward(), rightleftsoft * dt * body_rotation_z);
  // Self-levelling with the stick centred.
  if (r == 0.0f) {
    if (rotationz < 135.0f) bodypoint->Rotate(Vector3::forward(), rightleftsoftabs * dt * -body_rotation_z);
    if (rotationz > 225.0f) bodypoint->Rotate(Vector3::forward(), rightleftsoftabs * dt * body_rotation_z);
  }

  // Levelled before the forward step, so the plane rolls along the ground and only its heading
  // survives.
  if (onAirfield) m_transform->SetEulerAngles({0.0f, m_transform->eulerAngles().y, 0.0f});
  m_transform->Translate(0.0f, 0.0f, speed * dt, Space::Self);

  // Speed.
  const float change = accSpeed * dt;
  if (onAirfield) {
    if (accflagstate && speed < Maxspeed) speed += change;
    if (!accflagstate && speed > 0.0f) speed -= change;
  } else {
    // In the air, an idle throttle lets the speed drift into the band from TakeoffSpeed to
    // Maxspeedlimit. Braking goes down to 0.8 of takeoff speed, for example 96 of 120, which stays
    // above the 90 that pitch control needs.
    if (accflagstate && speed < Maxspeed) speed += change;
    if (decflagstate) {
      if (speed > 0.8f * TakeoffSpeed) speed -= change;
    } else if (!accflagstate) {
      if (speed < TakeoffSpeed) {
        speed += change;
      } else if (speed > Maxspeedlimit) {
        speed -= change;
      }
    }
  }
  // The last braking step can pass zero, which would move the plane backwards.
  if (speed < 0.0f) speed = 0.0f;

  // Lift, with the value of the previous frame.
  m_transform->Translate(0.0f, uplift * dt / 5.0f, 0.0f, Space::Self);
  // On the airfield only throttle above takeoff speed lifts: 130 against 120 gives 10, a climb of
  // 2 units per second. In the air below 200 the difference works both ways, so 110 sinks at the
  // same rate. Higher up, only the sinking remains.
  if (onAirfield) {
    if (!accflagstate) {
      uplift = 0.0f;
    } else if (speed > TakeoffSpeed) {
      uplift = speed - TakeoffSpeed;
    }
  } else if (m_transform->position().y < 200.0f) {
    uplift = speed - TakeoffSpeed;
  } else {
    uplift = speed < TakeoffSpeed ? speed - TakeoffSpeed : 0.0f;
  }

  // The body leans forward while accelerating.
  const float k = Mathf::Clamp01(dt);
  if (accflagstate) {
    const float z = bodypoint->localPosition().z;
    bodypoint->SetLocalPosition({body_startpos.x, body_startpos.y, z + (body_startpos.z + 3.0f - z) * k});
  }
  if (decflagstate || !accflagstate) {
    const float z = bodypoint->localPosition().z;
    bodypoint->SetLocalPosition({body_startpos.x, body_startpos.y, z + (body_startpos.z - z) * k});
  }
}

void PlaneMoveController::LandingStep() {
  const float height = m_transform->position().y;
  if (groundtrigger::triggered) {
    // A landing counts once the plane has almost stopped, and only after a climb above 100 has
    // cleared the flag. Standing at the start or rolling about therefore saves nothing.
    if (speed < 1.0f && !island && height < 100.0f) {
      island = true;
      if (GamePlayerprefs::instance) GamePlayerprefs::instance->saveLandachi();
    }
  } else if (height > 100.0f && island) {
    island = false;
  }
}
