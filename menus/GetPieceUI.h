#pragma once

#include "menus/MenuPanel.h"

struct PieceData;

// Where to get a piece ("UI/menuui/GetPieceUI").
class GetPieceUI : public MenuPanel {
 public:
  int pieceid = 0;

  void enable(const PieceData& pd);
  // Closes and pops the back stack.
  void disable();
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
