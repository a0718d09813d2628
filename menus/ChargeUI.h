#pragma once

#include "menus/MenuPanel.h"

namespace engine {
class Label;
}

// The exchange panel ("UI/menuui/ChargeUI"), opened on a tab: 0 coins, 1 diamonds, 2 energy.
class ChargeUI : public MenuPanel {
 public:
  int curitem = 0;
  engine::Ref<engine::Label> energylabel;

  void enable(int num);
  void disable();
  // Redraws the energy line.
  void showenergynum();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
