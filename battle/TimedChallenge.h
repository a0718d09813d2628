#pragma once

#include "battle/BaseTask.h"

// The three challenges played against a 300 s clock (team death match, defend the base, free for
// all): the 4 s intro, then each frame the match clock, the one-second reset of fallen fighters
// and the player's respawn countdown.
class TimedChallenge : public BaseTask {
 public:
  static constexpr IntroPlan intro{1, 3, 4, -1, 4.0f};
  static constexpr float respawnSeconds = 5.0f;

  float timecheck = 0.0f;
  float resettime = respawnSeconds;

  void MyUpdate() override;

 protected:
  // Both pools' fighters play (team modes), or the enemy pool's alone.
  bool teams = true;
  // Every inactive fighter of the mode's pools re-armed and placed behind the player.
  void ResetFighters();
  // The intro's centre message at 1 s.
  void Announce(const char* text);
  // The intro's end at 4 s: the message fades and the mode's fighters enter the fight.
  void Begin();
};
