#include "menus/GarageUI.h"

#include <string>

#include "engine/ui/Label.h"
#include "menus/MenuUIController.h"

void GarageUI::enable(int num) {
  if (!hasselect) curplane = num;
  hasselect = true;
  if (titlelabel) titlelabel->text = "Hangar: fighter " + std::to_string(curplane + 1);
  Show(true);
}

void GarageUI::disable(int isres) {
  if (isres == 1) hasselect = false;
  Show(false);
}

void GarageUI::confirmClose() {}

void GarageUI::backshowarea() {}

void GarageUI::OnClickupgradeBtn(engine::GameObject*) {
  if (MenuUIController::instance) MenuUIController::instance->enable_upgradeui(curplane);
}

engine::GameObject* GarageUI::Build() {
  GarageUI* panel = Shell<GarageUI>("garageUI", "Hangar", 10);
  Button(panel->gameObject(), "upgradebtn", "Weapon shop", 0.0f, -40.0f,
         [panel] { panel->OnClickupgradeBtn(nullptr); });
  return panel->gameObject();
}
