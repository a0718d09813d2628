#pragma once

#include "menus/MenuPanel.h"

// The weapon shop ("UI/menuui/upgradeUI") of one fighter.
class UpgradeUI : public MenuPanel {
 public:
  int planeindex = 0;

  void enable(int planeindex);
  void disable();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
