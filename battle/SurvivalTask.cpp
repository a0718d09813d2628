/*
 * Counts the step's time limit down once the intro is over and finishes with success at zero,
 * while a second timer regularly sends planes back through the pool.
 */
#include "battle/SurvivalTask.h"

#include "battle/TaskPlayer.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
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
  creat_NPC();
}

void SurvivalTask::MyUpdate() {
  if (IntroStep(intro) || FinishState) return;
  const float dt = engine::Time::deltaTime;
  timeoflimit -= dt;
  if (timeoflimit <= 0.0f) {
    // Clamped before ShowTime, so the HUD gets exactly 0 and never a negative time.
    timeoflimit = 0.0f;
    Finish(true);
  }
  TaskPlayer::ShowTime(timeoflimit);
  timecal += dt;
  if (timecal > 1.0f) {
    // The excess is dropped: with frames of 0.3 seconds the reset comes at 1.2, and counting
    // restarts from 0.
    timecal = 0.0f;
    // Every enemy plane shot down comes back behind the player.
    const plane_smothfollow* player = plane_smothfollow::instance;
    if (AIPool::instance && player) AIPool::instance->aiplane_reset(player->m_Transform.get());
  }
}

void SurvivalTask::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}

void SurvivalTask::OnDestroy() {
  if (instance == this) instance = nullptr;
}
