#pragma once

#include "battle/TimedChallenge.h"

// Challenge 7: the player and four wingmen against five enemy fighters for 300 s; the fallen
// of both sides come back.
class TeamDeathmatch : public TimedChallenge {
 public:
  static inline TeamDeathmatch* instance = nullptr;

  int planeatt = 0;

  void MyStart() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timethree() override;
};
