#pragma once

#include "menus/MenuPanel.h"

// The campaign map ("UI/menuui/BattleUI"): a button for the furthest level.
class BattleUI : public MenuPanel {
 public:
  engine::Ref<engine::GameObject> levelbtn;
  int curlevel = 0;

  void enable();
  void disable();
  // Opens the island of the next level to play.
  void AutoEnterLevel();
  // Opens the island of the level.
  void AutoEnterFexLevel(int levelind);
  void confirmClose();
  void OnClicklevelBtn(engine::GameObject* clicked);
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
