/*
 * Holds the state that battle tasks share and the steps they have in common. MyStart resets the
 * flags and loads the step record chosen by stepid; IntroStep then runs the intro clock frame by
 * frame, and creat_NPC spawns the units listed in that record, so it needs MyStart first.
 */
#include "battle/BaseTask.h"

#include <cmath>

#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/DataController.h"

void BaseTask::MyStart() {
  FinishState = false;
  isSuccess = false;
  stoptime = 0.0f;
  timebegin = true;
  one = two = three = four = false;
  const DataController* data = DataController::instance;
  if (data && stepid >= 0 && stepid < static_cast<int>(data->DataStep.size())) {
    cur_step = data->DataStep[stepid];
  } else {
    engine::Debug::LogError("BaseTask: no mission step " + std::to_string(stepid));
    cur_step = GameStep{};
  }
}

void BaseTask::MyEnd() {
  cur_step = GameStep{};
  FinishState = false;
}

bool BaseTask::IntroStep(const IntroPlan& plan) {
  if (!timebegin) return false;
  stoptime += engine::Time::deltaTime;
  // At a stoptime of 2.02 k is 2, and a mark set for second 2 acts; its flag stops it from
  // repeating while k remains 2.
  const int k = static_cast<int>(std::floor(stoptime));
  const struct {
    int second;
    bool BaseTask::*flag;
    void (BaseTask::*mark)();
  } marks[] = {{plan.one, &BaseTask::one, &BaseTask::timeone},
               {plan.two, &BaseTask::two, &BaseTask::timetwo},
               {plan.three, &BaseTask::three, &BaseTask::timethree},
               {plan.four, &BaseTask::four, &BaseTask::timefour}};
  for (const auto& m : marks) {
    if (m.second < 0 || k != m.second || this->*m.flag) continue;
    this->*m.flag = true;
    (this->*m.mark)();
  }
  if (stoptime >= plan.length) {
    stoptime = 0.0f;
    timebegin = false;
  }
  // The frame that ends the intro still returns true, so the task's own work begins one frame
  // later.
  return true;
}

void BaseTask::creat_NPC() {
  if (AIPool* enemy = AIPool::instance) {
    for (const NPC_ID_num& group : cur_step.enemy_id_num) enemy->creat_AI(group);
  }
  if (FriendPool* friends = FriendPool::instance) {
    for (const NPC_ID_num& group : cur_step.fri_id_num) friends->creat_AI_Fri(group);
  }
}

void BaseTask::Finish(bool success) {
  FinishState = true;
  isSuccess = success;
}
