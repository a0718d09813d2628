#pragma once

#include "menus/MenuPanel.h"

// The hangar ("UI/menuui/garageUI"): the fighter shown and the way into its weapon shop.
class GarageUI : public MenuPanel {
 public:
  int curplane = 0;
  bool hasselect = false;

  // Opens on the fighter it showed last, or on num when it has no selection.
  void enable(int num);
  // isres 1: the selection is forgotten, so the next visit opens on the main menu's fighter.
  void disable(int isres);
  void confirmClose();
  void backshowarea();
  void OnClickupgradeBtn(engine::GameObject* clicked);
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
