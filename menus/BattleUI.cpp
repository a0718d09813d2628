#include "menus/BattleUI.h"

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuUIController.h"

namespace {

constexpr int kLastLevel = 47;

}  // namespace

void BattleUI::enable() {
  if (MenuPlayerprefs* prefs = MenuPlayerprefs::instance) {
    prefs->readAllLevel();
    curlevel = std::clamp(prefs->curgamelevel, 0, kLastLevel);
  }
  if (levelbtn)
    if (auto* caption = levelbtn->GetComponentInChildren<engine::Label>())
      caption->text = "Level " + std::to_string(curlevel + 1);
  Show(true);
}

void BattleUI::disable() {
  Show(false);
}

void BattleUI::AutoEnterLevel() {}

void BattleUI::AutoEnterFexLevel(int) {}

void BattleUI::confirmClose() {}

void BattleUI::OnClicklevelBtn(engine::GameObject*) {
  if (MenuUIController::instance) MenuUIController::instance->enable_startui(curlevel);
}

engine::GameObject* BattleUI::Build() {
  BattleUI* panel = Shell<BattleUI>("BattleUI", "Campaign", 10);
  panel->levelbtn = Button(panel->gameObject(), "levelbtn", "Level 1", 0.0f, -20.0f,
                           [panel] { panel->OnClicklevelBtn(nullptr); });
  return panel->gameObject();
}
