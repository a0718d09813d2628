/*
 * Moves the camera in two modes. In flight, LateUpdate eases the pivot's angles against the
 * control input. After diedmove, isdied stops that sway and diedflag lets Update fly the camera
 * itself away; reset clears both flags and restores the local position that Start saved.
 */
#include "combat/CamMove.h"

#include "battle/UIController.h"
#include "combat/Joystick.h"
#include "combat/groundtrigger.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/GlobalInf.h"

using engine::Mathf;
using engine::Vector3;

void CamMove::Start() {
  m_transform = transform();
  if (camtra) cam_startpos = camtra->localPosition();
}

void CamMove::LateUpdate() {
  if (groundtrigger::triggered || isdied || GlobalInf::gameover) return;
  const bool stick = GlobalInf::PlaneCtrlType == PLANECTRLTYPE::BUTTON;
  const float p = stick ? Joystick::joystickAxis.y : Joystick::gravityAxis.x;
  const float q = stick ? Joystick::joystickAxis.x : Joystick::gravityAxis.y;
  // With the default angleX, an input of 1 tilts the pivot by -6 degrees.
  target_curx = -p * angleX;
  target_cury = -q * angleY;
  const Vector3 e = m_transform->localEulerAngles();
  const float k = engine::Time::deltaTime * rotate_xdiss;
  // LerpAngle takes the short way round, so a reading of 359 degrees eases to 1 through 0.
  angle_curx = Mathf::LerpAngle(e.x, target_curx, k);
  angle_cury = Mathf::LerpAngle(e.y, target_cury, k);
  m_transform->SetLocalEulerAngles({angle_curx, angle_cury, 0.0f});
}

void CamMove::diedmove() {
  if (isdied) return;
  isdied = true;
  // From here s becomes the level direction toward the lower wing, with a level fighter counted as
  // right wing down. It stays zero if the wing points straight up or down.
  Vector3 s = body->right();
  const bool rightWingDown = s.y <= 0.0f;
  s.y = 0.0f;
  s = s.magnitude() > 0.00001f ? s.normalized() : Vector3::zero();
  if (!rightWingDown) s = -s;
  rotatespeed = rightWingDown ? 20.0f : -20.0f;
  forwardtemp = s;
  if (UIController::instance) UIController::instance->disPlayeraim();
  if (plane_smothfollow::instance) plane_smothfollow::instance->set_speedpos();
  startpos = camtra->position();
  movetime = 0.0f;
  const Vector3 goal = body->position() + Vector3::up() * 30.0f + s * 50.0f;
  dircam = goal - startpos;
  lookpos = m_transform ? m_transform->position() : transform()->position();
  diedflag = true;
}

void CamMove::Update() {
  if (!diedflag) return;
  const float dt = engine::Time::deltaTime;
  movetime += dt;
  lookpos = Vector3::Lerp(lookpos, body->position(), Mathf::Clamp01(dt * 8.0f));
  camtra->LookAt(lookpos);
  // Dividing by 1.5 but stopping at 1.4 seconds ends the flight at about 93% of dircam. The camera
  // then slides sideways until 4 seconds, and after that only keeps looking at the body.
  if (movetime <= 1.4f) {
    camtra->SetPosition(startpos + dircam * (movetime / 1.5f));
  } else if (movetime <= 4.0f) {
    camtra->Translate(rotatespeed * dt, 0.0f, 0.0f, engine::Space::Self);
  }
}

void CamMove::reset() {
  isdied = false;
  diedflag = false;
  if (camtra) {
    camtra->SetLocalPosition(cam_startpos);
    camtra->LookAt(transform()->position());
  }
  if (UIController::instance) UIController::instance->appearPlayeraim();
}
