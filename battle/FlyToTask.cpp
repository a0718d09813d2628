/*
 * Runs a race to a point against a clock. MyStart copies the point and the limit from cur_step,
 * timefour shows the marker and spawns the units, and once the intro is over MyUpdate calls
 * taskpointfun each frame until FinishState is set. MyEnd takes the marker and flags down again.
 */
#include "battle/FlyToTask.h"

#include "battle/TaskPlayer.h"
#include "battle/TasksController.h"
#include "engine/core/Time.h"

void FlyToTask::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  maincam = engine::Camera::main();
  Des_pos = cur_step.despos;
  timeoflimit = cur_step.timelimit;
}

void FlyToTask::timeone() {
  TaskPlayer::ShowMessage(cur_step.hitinfo);
}

void FlyToTask::timefour() {
  TaskPlayer::HideMessage();
  TaskPlayer::ShowAt(DesObj.get(), Des_pos);
  creat_NPC();
}

void FlyToTask::MyUpdate() {
  if (IntroStep(intro)) return;
  if (!FinishState) taskpointfun();
}

// The distance comes first: reaching the point in the frame the time runs out succeeds.
void FlyToTask::taskpointfun() {
  TaskPlayer::TaskFlag(Des_pos, true);
  showUIflag(Des_pos);
  TasksController* runner = TasksController::instance;
  if (TaskPlayer::BodyDistance(Des_pos) < 100.0f) {
    TaskPlayer::TaskFlag(Des_pos, false);
    Finish(true);
    if (runner) runner->speed_rate_flag = true;
    timeoflimit = 0.0f;
  } else {
    timeoflimit -= engine::Time::deltaTime;
    // With 0.01 s left and a 0.02 s frame the result is -0.01, clamped to 0 so that ShowTime never
    // gets a negative time.
    if (timeoflimit <= 0.0f) {
      timeoflimit = 0.0f;
      Finish(false);
      if (runner) runner->speed_rate_flag = false;
    }
  }
  TaskPlayer::ShowTime(timeoflimit);
}

void FlyToTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
  TaskPlayer::Hide(DesObj.get());
  hideUIflag();
  TaskPlayer::TaskFlag(Des_pos, false);
}

void FlyToTask::OnDestroy() {
  if (instance == this) instance = nullptr;
}
