/*
 * Runs the waves as a loop between the enemy pool's count and the timed callbacks. When CheckNum
 * receives zero, it moves to the next wave and rearms the countdown; timefour then brings that
 * wave in. The numbers per wave come from two lists loaded in MyStart, indexed by curwave - 1.
 * FinishState ends the loop, set either by clearing the last wave or by the player's death.
 */
#include "battle/SurvivalChanllenge.h"

#include <string>

#include "battle/ChallengeForces.h"
#include "battle/TaskPlayer.h"
#include "battle/TasksController.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"

void SurvivalChanllenge::MyStart() {
  BaseTask::MyStart();
  if (!instance) instance = this;
  curwave = 1;
  if (TasksController::instance) TasksController::instance->curwave = -1;
  // Emptied first, so that without a data row no earlier values remain and cread_wave_enemy
  // reports the wave as absent.
  wavelist.clear();
  waveAttlist.clear();
  if (const DataController* store = DataController::instance) {
    if (const SurData* row = ChallengeForces::Tier(store->surdata, "survival")) {
      wavelist.assign(row->enemynum.begin(), row->enemynum.end());
      waveAttlist.assign(row->enemyatt.begin(), row->enemyatt.end());
    }
  }
  // Five fighters made ready for the waves to reuse.
  if (AIPool* enemy = AIPool::instance) {
    enemy->creat_plane_random(ChallengeForces::PlayerRig(), 5, 0);
    // The prepared planes must not count as a wave, so they are switched off until needed.
    enemy->DisableAllAI();
  }
}

void SurvivalChanllenge::Countdown(int seconds) {
  TaskPlayer::ShowMessage("wave " + std::to_string(curwave) + " will begin in " + std::to_string(seconds) +
                          " sec.");
}

void SurvivalChanllenge::timeone() {
  Countdown(4);
}

void SurvivalChanllenge::timetwo() {
  Countdown(3);
}

void SurvivalChanllenge::timethree() {
  Countdown(2);
}

void SurvivalChanllenge::timefour() {
  Countdown(1);
  TaskPlayer::HideMessage();
  cread_wave_enemy();
}

void SurvivalChanllenge::cread_wave_enemy() {
  const size_t i = static_cast<size_t>(curwave - 1);
  // Both lists must reach the wave, as they may differ in length; wave 3 reads index 2 of each.
  if (curwave < 1 || i >= wavelist.size() || i >= waveAttlist.size()) {
    engine::Debug::LogError("survival: no wave " + std::to_string(curwave) + " in the data");
    return;
  }
  if (AIPool::instance)
    AIPool::instance->creat_plane_random(ChallengeForces::PlayerRig(), wavelist[i], waveAttlist[i]);
}

void SurvivalChanllenge::MyUpdate() {
  if (IntroStep(intro) || FinishState) return;
  const plane_smothfollow* player = plane_smothfollow::instance;
  if (player && player->isdied) FinishState = true;
}

void SurvivalChanllenge::CheckNum(int num) {
  // Zero counts during a countdown are ignored; otherwise repeated reports would skip waves before
  // their planes appear.
  if (num != 0 || timebegin || FinishState) return;
  TasksController* runner = TasksController::instance;
  if (curwave >= waves) {
    FinishState = true;
    if (runner) runner->curwave = waves - 1;
    return;
  }
  // The runner gets the index of the wave just cleared, so this precedes the increment: after wave
  // 1 it holds 0 and curwave becomes 2.
  if (runner) runner->curwave = curwave - 1;
  curwave += 1;
  timebegin = true;
  stoptime = 0.0f;
  // All four marks are cleared with the clock so that every countdown callback can run again.
  one = two = three = four = false;
}

void SurvivalChanllenge::MyEnd() {
  BaseTask::MyEnd();
  if (instance == this) instance = nullptr;
}

void SurvivalChanllenge::OnDestroy() {
  if (instance == this) instance = nullptr;
}
