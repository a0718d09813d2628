#pragma once

#include "menus/MenuPanel.h"

namespace engine {
class Label;
}

// The level start pop-up ("UI/menuui/StartUI").
class StartUI : public MenuPanel {
 public:
  int lvnum = 0;
  engine::Ref<engine::Label> infolabel;

  void enable(int lvnum);
  void disable();
  // Spends the level's energy and starts the battle, or opens the energy exchange when short.
  void OnClickstartBtn(engine::GameObject* clicked);
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
