#pragma once

#include "menus/MenuPanel.h"

// The challenge selection ("UI/menuui/challengeUI").
class ChallengeUI : public MenuPanel {
 public:
  int curid = 0;

  void enable(int id);
  void disable();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
