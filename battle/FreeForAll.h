#pragma once

#include "battle/TimedChallenge.h"

// Challenge 9: 5, 7 or 9 enemy fighters that also fight each other, for 300 s.
class FreeForAll : public TimedChallenge {
 public:
  static inline FreeForAll* instance = nullptr;

  int planenum = 5;
  int planeatt = 0;

  void MyStart() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timethree() override;
};
