#pragma once

#include "battle/ResultUIChallenge.h"
#include "foundation/ChallengeRecords.h"

// The result of survival: the waves reached, the best so far and the wave's rewards.
class ResultUISur : public ResultUIChallenge {
 public:
  engine::Ref<engine::Label> wavelabel;
  engine::Ref<engine::Label> bestlabel;
  SurData cursurdata;
  // The reward index: the waves cleared minus one, at least 0.
  int finishwave = 0;

  void initinfo();

  static ResultUISur* Build(engine::Transform* uiroot);

 protected:
  void Fill() override;
};
