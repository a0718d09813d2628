#include "menus/UpgradeUI.h"

#include <string>

#include "engine/ui/Label.h"

void UpgradeUI::enable(int index) {
  planeindex = index;
  if (titlelabel) titlelabel->text = "Weapon shop: fighter " + std::to_string(planeindex + 1);
  Show(true);
}

void UpgradeUI::disable() {
  Show(false);
}

engine::GameObject* UpgradeUI::Build() {
  return Shell<UpgradeUI>("upgradeUI", "Weapon shop", 12)->gameObject();
}
