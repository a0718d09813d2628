#pragma once

#include "battle/BaseTask.h"

// Step type 4: hold out until the time is up while enemy planes keep coming back.
class SurvivalTask : public BaseTask {
 public:
  static inline SurvivalTask* instance = nullptr;
  static constexpr IntroPlan intro{1, 3, 4, 5, 5.0f};

  float timeoflimit = 0.0f;
  float timecal = 0.0f;

  void MyStart() override;
  void MyUpdate() override;
  void MyEnd() override;
  void OnDestroy() override;
  void timeone() override;
  void timefour() override;
};
