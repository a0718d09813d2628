#pragma once

#include "menus/MenuPanel.h"

// The boxes and achievements panel ("UI/menuui/rewardUI"): tab 0 boxes, 1 achievements.
class RewardUI : public MenuPanel {
 public:
  int curitem = 0;

  void enable(int item);
  void disable();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
