#include "combat/DesktopControls.h"

#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/plane_smothfollow.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

void DesktopControls::Update() {
  if (joystick) {
    for (const engine::Touch& t : Input::touches()) {
      if (t.fingerId != 0) continue;
      if (t.phase == TouchPhase::Began) joystick->OnPress(true, t);
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) joystick->OnPress(false, t);
    }
  }
  const bool acc = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow);
  const bool dec = Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
  if (PlaneMoveController* pivot = PlaneMoveController::instance) {
    pivot->accflagstate = acc;
    pivot->decflagstate = dec;
  }
  plane_smothfollow* fighter = plane_smothfollow::instance;
  if (!fighter) return;
  fighter->accflag = acc;
  fighter->decflag = dec;
  fighter->singlemissileFlag = Input::GetKey(KeyCode::K);
  fighter->guidedmissileFlag = Input::GetKey(KeyCode::L);
  if (Input::GetKeyDown(KeyCode::Space) && !fighter->isdied) fighter->youdaodanfire();
}
