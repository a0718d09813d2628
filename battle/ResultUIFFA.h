#pragma once

#include <vector>

#include "battle/ResultUIChallenge.h"
#include "battle/UIfightinfo.h"
#include "foundation/ChallengeRecords.h"
#include "foundation/FightRecords.h"

// The result of free for all: the ten best pilots and the rewards by the player's place.
class ResultUIFFA : public ResultUIChallenge {
 public:
  std::vector<planefightinfo> allfightinfo;
  std::vector<UIfightinfo> rateinfo;
  ChallengeData challdata;
  // The player's place, 0-based, capped at 4 once the rewards are known.
  int ranknum = 0;

  void init_ui_info();
  void sortinfo();

  static ResultUIFFA* Build(engine::Transform* uiroot);

 protected:
  void Fill() override;
};
