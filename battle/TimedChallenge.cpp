#include "battle/TimedChallenge.h"

#include "battle/RespawnCountdown.h"
#include "battle/TaskPlayer.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "engine/core/Time.h"

void TimedChallenge::MyUpdate() {
  if (IntroStep(intro) || FinishState) return;
  const float dt = engine::Time::deltaTime;
  TimeCal -= dt;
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

void TimedChallenge::Begin(bool withFriends) {
  TaskPlayer::HideMessage();
  if (AIPool::instance) AIPool::instance->EnableAllAI();
  if (withFriends && FriendPool::instance) FriendPool::instance->EnableAllFri();
}
