#include "menus/ChargeUI.h"

#include <string>

#include "engine/ui/Label.h"
#include "foundation/MenuPlayerprefs.h"

void ChargeUI::enable(int num) {
  curitem = num;
  Show(true);
  showenergynum();
}

void ChargeUI::disable() {
  Show(false);
}

void ChargeUI::showenergynum() {
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!energylabel || !prefs) return;
  energylabel->text = "Energy " + std::to_string(prefs->allenergy) + "/" + std::to_string(prefs->maxenergy);
}

engine::GameObject* ChargeUI::Build() {
  ChargeUI* panel = Shell<ChargeUI>("ChargeUI", "Exchange", 16);
  panel->energylabel = Text(panel->gameObject(), "energy", "", 0.0f, 0.0f, 30.0f);
  return panel->gameObject();
}
