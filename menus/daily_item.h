#pragma once

#include <array>

#include "foundation/RewardRecords.h"
#include "menus/RewardRow.h"

// One daily task row: a fixed goal; claiming pays once (the stored progress becomes -1).
class daily_item : public RewardRow {
 public:
  int dailyitemnum = 0;
  DailyData curdailydata;
  // The progress, or -1 once claimed.
  int daytaskitem = 0;
  // The goals of tasks 0..6 (task 6 in minutes played).
  static constexpr std::array<int, 7> finishNum = {6, 3, 2, 3, 1, 20, 10};

  void Start() override;
  // Draws task ind; true when it can be claimed.
  bool enable(int ind);
  void showinfo();
  void OnClickclaimBtn(engine::GameObject* clicked);

  static daily_item* Build(engine::Transform* parent, int index, float y);
};
