/*
 * Times one bullet-hole overlay: showhole restarts its fade and clock, and once limitedtime has
 * passed Update hides it and lowers the HUD's holesnum, which stops at zero.
 */
#include "battle/UIhole.h"

#include "battle/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UIhole::showhole() {
  isshow = true;
  curshowtime = 0.0f;
  if (selfalpha) {
    selfalpha->ResetToBeginning();
    selfalpha->PlayForward();
  }
  gameObject()->SetActive(true);
}

void UIhole::Update() {
  if (!isshow) return;
  curshowtime += engine::Time::deltaTime;
  if (curshowtime <= limitedtime) return;
  curshowtime = 0.0f;
  isshow = false;
  gameObject()->SetActive(false);
  if (UIController::instance && UIController::instance->holesnum > 0) --UIController::instance->holesnum;
}
