/*
 * Leads the player to one point: after the intro, each frame refreshes the markers and measures
 * the distance until the fighter is close enough to finish.
 */
#include "battle/TakeoffTask.h"

#include "battle/TaskPlayer.h"
#include "combat/PlaneMoveController.h"

void TakeoffTask::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  Des_pos = cur_step.despos;
  maincam = engine::Camera::main();
  PlaneMoveController* flight = PlaneMoveController::instance;
  // A rig below height 20 starts at a standstill for the takeoff; at 20 or higher it keeps its
  // speed.
  if (flight && flight->m_transform && flight->m_transform->position().y < 20.0f) flight->speed = 0.0f;
}

void TakeoffTask::timeone() {
  TaskPlayer::ShowMessage(cur_step.hitinfo);
}

void TakeoffTask::timefour() {
  TaskPlayer::HideMessage();
  TaskPlayer::ShowAt(DesObj.get(), Des_pos);
  creat_NPC();
}

void TakeoffTask::MyUpdate() {
  if (IntroStep(intro)) return;
  if (!FinishState) taskpointfun();
}

void TakeoffTask::taskpointfun() {
  TaskPlayer::TaskFlag(Des_pos, true);
  showUIflag(Des_pos);
  if (TaskPlayer::BodyDistance(Des_pos) < 100.0f) {
    // The mark was switched on again this frame, so it is cleared here; FinishState then stops
    // further refreshes.
    TaskPlayer::TaskFlag(Des_pos, false);
    Finish(true);
  }
}

void TakeoffTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
  TaskPlayer::Hide(DesObj.get());
  hideUIflag();
}

void TakeoffTask::OnDestroy() {
  if (instance == this) instance = nullptr;
}
