#include "combat/DesktopControls.h"

#include "combat/PlaneMoveController.h"
#include "combat/plane_smothfollow.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::KeyCode;

void DesktopControls::Update() {
  const bool acc = accButton || Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow);
  const bool dec = decButton || Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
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
  // The decoy button works while an enemy missile is locked on the player.
  if (Input::GetKeyDown(KeyCode::Space) && !fighter->isdied && !fighter->curMissileAimlist.empty())
    fighter->youdaodanfire();
}
