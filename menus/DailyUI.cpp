/*
 * Supplies RewardList with its daily tasks by having MenuPlayerprefs read them.
 */
#include "menus/DailyUI.h"

#include "foundation/MenuPlayerprefs.h"

void DailyUI::ReadGroup() {
  if (MenuPlayerprefs::instance) MenuPlayerprefs::instance->readdailytask();
}

DailyUI* DailyUI::Build(engine::Transform* parent) {
  return Make<DailyUI>(parent, "DailyUI");
}
