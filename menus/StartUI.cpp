#include "menus/StartUI.h"

#include <string>

#include "engine/ui/Label.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuUIController.h"

namespace {

// The energy a campaign level costs, from the menu data store.
int LevelEnergy(int lv) {
  const MenuDataController* data = MenuDataController::instance;
  if (!data || lv < 0 || static_cast<size_t>(lv) >= data->levelinfo.size()) return 0;
  return data->levelinfo[static_cast<size_t>(lv)].energy;
}

}  // namespace

void StartUI::enable(int num) {
  lvnum = num;
  if (titlelabel) titlelabel->text = "Level " + std::to_string(lvnum + 1);
  if (infolabel) infolabel->text = "Energy: " + std::to_string(LevelEnergy(lvnum));
  Show(true);
}

void StartUI::disable() {
  Show(false);
}

void StartUI::OnClickstartBtn(engine::GameObject*) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  MenuUIController* hub = MenuUIController::instance;
  if (!prefs || !hub) return;
  prefs->readBaseData();
  if (!prefs->DecEnergy(LevelEnergy(lvnum))) {
    hub->enable_chargeui(2);
    return;
  }
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = lvnum;
  hub->nextscene();
}

engine::GameObject* StartUI::Build() {
  StartUI* panel = Shell<StartUI>("StartUI", "Level", 14);
  panel->infolabel = Text(panel->gameObject(), "energy", "", 0.0f, 40.0f, 28.0f);
  Button(panel->gameObject(), "startbtn", "Start", 0.0f, -60.0f,
         [panel] { panel->OnClickstartBtn(nullptr); });
  return panel->gameObject();
}
