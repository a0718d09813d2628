#include "battle/SurvivalTask.h"

#include "battle/TaskPlayer.h"
#include "engine/core/Time.h"

void SurvivalTask::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  timeoflimit = cur_step.timelimit;
}

void SurvivalTask::timeone() {
  TaskPlayer::ShowMessage(cur_step.hitinfo);
}

void SurvivalTask::timefour() {
  TaskPlayer::HideMessage();
}

void SurvivalTask::MyUpdate() {
  if (IntroStep(intro) || FinishState) return;
  const float dt = engine::Time::deltaTime;
  timeoflimit -= dt;
  if (timeoflimit <= 0.0f) {
    timeoflimit = 0.0f;
    Finish(true);
  }
  TaskPlayer::ShowTime(timeoflimit);
  timecal += dt;
  if (timecal > 1.0f) timecal = 0.0f;
}

void SurvivalTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}
