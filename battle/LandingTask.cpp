/*
 * Keeps a landing place flagged after the intro and finishes the step with true once the plane's
 * speed is zero. MyStart copies the place from cur_step, which the later calls rely on.
 */
#include "battle/LandingTask.h"

#include "battle/TaskPlayer.h"
#include "combat/PlaneMoveController.h"

void LandingTask::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  jichangpos = cur_step.despos;
  maincam = engine::Camera::main();
}

void LandingTask::timeone() {
  TaskPlayer::ShowAt(jichangobj.get(), jichangpos);
  TaskPlayer::ShowMessage(cur_step.hitinfo);
}

void LandingTask::timefour() {
  TaskPlayer::HideMessage();
}

void LandingTask::MyUpdate() {
  if (IntroStep(intro)) return;
  // After the finish the flag must not be set again, so taskpointfun is no longer called.
  if (!FinishState) taskpointfun();
}

// Only the speed is tested: the flight model lets it reach 0 only on an airfield.
void LandingTask::taskpointfun() {
  TaskPlayer::TaskFlag(jichangpos, true);
  showUIflag(jichangpos);
  if (PlaneMoveController::instance && PlaneMoveController::instance->speed == 0.0f) {
    Finish(true);
    // The same call switched this flag on above, so it has to be cleared last.
    TaskPlayer::TaskFlag(jichangpos, false);
  }
}

void LandingTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
  hideUIflag();
  TaskPlayer::Hide(jichangobj.get());
}

void LandingTask::OnDestroy() {
  if (instance == this) instance = nullptr;
}
