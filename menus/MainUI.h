#pragma once

#include "menus/MenuPanel.h"

// The main menu: the way into the campaign, the hangar and the challenges.
class MainUI : public MenuPanel {
 public:
  void enable();
  // Closing the main menu places the chosen fighter's loadout for the battle.
  void disable();
  // The stored fighter's loadout into the battle's run-time state.
  static void PlaceLoadout();
  // The same for a battle started without the menu (the command line): reads both menu stores.
  static void PlaceStoredLoadout();
  void OnClickbattleBtn(engine::GameObject* clicked);
  void OnClickstoreBtn(engine::GameObject* clicked);
  void OnClickchallengeBtn(engine::GameObject* clicked);
  // The panel's template: a plain panel until its own screens are built.
  static engine::GameObject* Build();
};
