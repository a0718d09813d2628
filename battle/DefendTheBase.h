#pragma once

#include <vector>

#include "battle/TimedChallenge.h"

// Challenge 8: fighters and both sides' buildings (on the sea map of difficulty 1 also both
// sides' warships) for 300 s, or until one side has no building left.
class DefendTheBase : public TimedChallenge {
 public:
  static inline DefendTheBase* instance = nullptr;

  int planeatt = 0;
  std::vector<int> build_att;
  std::vector<int> ship_att;

  void MyStart() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timethree() override;
  // The living buildings of the enemy side, of the player's side.
  void CheckbuildNum(int num);
  void CheckbuildNum_fri(int num);
  void creat_NPC();
};
