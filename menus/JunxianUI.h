#pragma once

#include "menus/MenuPanel.h"

// The ranks pop-up ("UI/menuui/JunxianUI").
class JunxianUI : public MenuPanel {
 public:
  void enable();
  // Closes and pops the back stack.
  void disable();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
