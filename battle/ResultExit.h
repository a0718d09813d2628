#pragma once

#include "menus/MenuUIState.h"

// The ways out of a result screen: to a menu panel, or the same level again.
class ResultExit {
 public:
  // Every way out hides the banner first.
  static void HideAds();
  // The menu opens on `panel` behind the transition scene.
  static void ToMenu(BeginShow panel);
  // The level again for its energy; without enough energy the menu's energy panel.
  static void Retry(int energy);
};
