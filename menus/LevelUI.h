#pragma once

#include "menus/MenuPanel.h"

// The levels of one island ("UI/menuui/LevelUI").
class LevelUI : public MenuPanel {
 public:
  int lvnum = 0;

  void enable(int lvnum);
  void disable();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
