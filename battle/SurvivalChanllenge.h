#pragma once

#include <vector>

#include "battle/BaseTask.h"

// Challenge 6: twenty waves of enemy fighters, each announced by a countdown and brought in when
// the last one is cleared; no respawn. Ends after wave 20 or with the player's death.
class SurvivalChanllenge : public BaseTask {
 public:
  static inline SurvivalChanllenge* instance = nullptr;
  static constexpr IntroPlan intro{1, 3, 4, 5, 5.0f};
  static constexpr int waves = 20;

  int curwave = 1;
  std::vector<int> wavelist;
  std::vector<int> waveAttlist;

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
  void cread_wave_enemy();

 private:
  void Countdown(int seconds);
};
