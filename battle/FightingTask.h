#pragma once

#include "battle/BaseTask.h"

// Step type 1: the enemy units come after a countdown; the step is won when none is left alive
// or the enemy command post falls, and the level is lost when the friendly one does.
class FightingTask : public BaseTask {
 public:
  static inline FightingTask* instance = nullptr;
  static constexpr IntroPlan intro{1, 3, 4, 5, 5.0f};

  void MyStart() override;
  void MyUpdate() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timetwo() override;
  void timethree() override;
  void timefour() override;
  // The enemy pool's count of living enemy units.
  void CheckNum(int num);
};
