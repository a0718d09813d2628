/*
 * Runs a battle step: messages count down, timefour spawns the units, and after the intro the step
 * waits for an ending. MyUpdate polls the two command posts, while CheckNum is handed the enemy
 * count from outside, so a step without an enemy post is still won through CheckNum.
 */
#include "battle/FightingTask.h"

#include "battle/TaskPlayer.h"
#include "battle/TasksController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"

void FightingTask::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  // The step's own command posts set them again when they are created.
  if (AIPool::instance) AIPool::instance->ishaveboss = false;
  if (FriendPool::instance) FriendPool::instance->ishaveboss = false;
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
  creat_NPC();
}

void FightingTask::MyUpdate() {
  if (IntroStep(intro) || FinishState) return;
  AIPool* enemy = AIPool::instance;
  // CheckBoss counts only while ishaveboss is set; the reset in MyStart keeps a flag left by an
  // earlier step from being acted on here.
  if (enemy && enemy->ishaveboss && enemy->CheckBoss()) {
    enemy->SetAllFalse();
    Finish(true);
  }
  FriendPool* friends = FriendPool::instance;
  if (friends && friends->ishaveboss && friends->CheckFriBoss()) {
    friends->SetAllFalse();
    // The level is lost: ending the battle ends this step, so no step result is recorded.
    if (TasksController::instance) TasksController::instance->gameover(false);
    isSuccess = false;
  }
}

void FightingTask::CheckNum(int num) {
  // A zero that arrives while timebegin is set does not win the step.
  if (num == 0 && !timebegin) Finish(true);
}

void FightingTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}

void FightingTask::OnDestroy() {
  if (instance == this) instance = nullptr;
}
