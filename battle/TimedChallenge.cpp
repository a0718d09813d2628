/*
 * Runs the shared part of the timed modes. IntroStep holds MyUpdate back until the intro is over;
 * then the clock runs down to FinishState, which the task runner polls to end the battle. Begin
 * and ResetFighters leave the friend pool alone unless teams is set.
 */
#include "battle/TimedChallenge.h"

#include "battle/ChallengeForces.h"
#include "battle/RespawnCountdown.h"
#include "battle/TaskPlayer.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "engine/core/Time.h"

void TimedChallenge::MyUpdate() {
  if (IntroStep(intro) || FinishState) return;
  const float dt = engine::Time::deltaTime;
  TimeCal -= dt;
  // The finishing frame still updates the display and the countdowns; from the next one on, the
  // check at the top returns early.
  if (TimeCal <= 0.0f) FinishState = true;
  TaskPlayer::ShowTime(TimeCal);
  timecheck += dt;
  if (timecheck > 1.0f) {
    timecheck = 0.0f;
    ResetFighters();
  }
  RespawnCountdown(resettime, respawnSeconds);
}

void TimedChallenge::Announce(const char* text) {
  TaskPlayer::ShowMessage(text);
}

void TimedChallenge::Begin() {
  TaskPlayer::HideMessage();
  if (AIPool::instance) AIPool::instance->EnableAllAI();
  if (teams && FriendPool::instance) FriendPool::instance->EnableAllFri();
}

void TimedChallenge::ResetFighters() {
  engine::Transform* rig = ChallengeForces::PlayerRig();
  if (AIPool::instance) AIPool::instance->aiplane_reset(rig);
  if (teams && FriendPool::instance) FriendPool::instance->friplane_reset(rig);
}
