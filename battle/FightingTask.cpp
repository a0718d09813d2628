#include "battle/FightingTask.h"

#include "battle/TaskPlayer.h"

void FightingTask::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
}

void FightingTask::timeone() {
  TaskPlayer::ShowMessage(cur_step.hitinfo);
}

void FightingTask::timetwo() {
  TaskPlayer::ShowMessage("battle will begin in 3 sec");
}

void FightingTask::timethree() {
  TaskPlayer::ShowMessage("battle will begin in 2 sec");
}

void FightingTask::timefour() {
  TaskPlayer::ShowMessage("battle will begin in 1 sec");
  TaskPlayer::HideMessage();
}

void FightingTask::MyUpdate() {
  if (IntroStep(intro)) return;
}

void FightingTask::CheckNum(int num) {
  if (num == 0 && !timebegin) Finish(true);
}

void FightingTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}
