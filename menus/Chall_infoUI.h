#pragma once

#include "menus/MenuPanel.h"

// A challenge mode's help ("UI/menuui/chall_infoUI").
class Chall_infoUI : public MenuPanel {
 public:
  int curid = 0;

  void enable(int id);
  // Closes and pops the back stack.
  void disable();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
