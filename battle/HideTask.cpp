/*
 * Flies a route under a height ceiling: while IntroStep holds the update back nothing is judged,
 * afterwards each update tests the height first and the distance to the current route point
 * second. Going too high finishes the step with false, reaching the last point finishes it with
 * true. cur_index carries the progress between updates, and MyEnd takes down the marker object and
 * the UI flag.
 */
#include "battle/HideTask.h"

#include "battle/TaskPlayer.h"
#include "battle/TasksController.h"

void HideTask::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  if (TasksController::instance) TasksController::instance->hide_find = false;
  maincam = engine::Camera::main();
  cur_index = 0;
}

void HideTask::timeone() {
  TaskPlayer::ShowMessage(cur_step.hitinfo);
}

void HideTask::timefour() {
  TaskPlayer::HideMessage();
  cur_index = 0;
  if (!taskpos.empty()) TaskPlayer::ShowAt(DesObj.get(), taskpos[0]);
}

void HideTask::MyUpdate() {
  if (IntroStep(intro) || FinishState) return;
  // The ceiling is tested before the route, so an update that is both too high and within reach of
  // the last point fails. A height of exactly 200 still passes.
  if (TaskPlayer::RigHeight() > maxheight) {
    Finish(false);
    if (TasksController::instance) TasksController::instance->hide_find = true;
    TaskPlayer::ShowMessage("You have been discovered!");
    if (cur_index < static_cast<int>(taskpos.size()))
      TaskPlayer::TaskFlag(taskpos[static_cast<size_t>(cur_index)], false);
    return;
  }
  taskpointfun();
}

void HideTask::taskpointfun() {
  // A route without points has nothing left to fly to.
  if (cur_index >= static_cast<int>(taskpos.size())) {
    Finish(true);
    return;
  }
  const engine::Vector3 point = taskpos[static_cast<size_t>(cur_index)];
  TaskPlayer::TaskFlag(point, true);
  showUIflag(DesObj ? DesObj->transform()->position() : point);
  if (TaskPlayer::BodyDistance(point) >= 100.0f) return;
  TaskPlayer::TaskFlag(point, false);
  cur_index += 1;
  // With three points cur_index runs 0, 1, 2 and then 3, which equals the size and finishes the
  // step in the same update.
  if (cur_index < static_cast<int>(taskpos.size())) {
    if (DesObj) DesObj->transform()->SetPosition(taskpos[static_cast<size_t>(cur_index)]);
  } else {
    Finish(true);
  }
}

void HideTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
  TaskPlayer::Hide(DesObj.get());
  hideUIflag();
}

void HideTask::OnDestroy() {
  if (instance == this) instance = nullptr;
}
