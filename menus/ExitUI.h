#pragma once

#include "menus/MenuPanel.h"

// The quit pop-up: confirm quits the game.
class ExitUI : public MenuPanel {
 public:
  void enable();
  // Closes and pops the back stack.
  void disable();
  void OnClickquitBtn(engine::GameObject* clicked);
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
