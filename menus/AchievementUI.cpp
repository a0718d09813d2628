/*
 * Builds the achievement tab and implements RewardList's ReadGroup() by calling readachievement()
 * on MenuPlayerprefs.
 */
#include "menus/AchievementUI.h"

#include "foundation/MenuPlayerprefs.h"

void AchievementUI::ReadGroup() {
  if (MenuPlayerprefs::instance) MenuPlayerprefs::instance->readachievement();
}

AchievementUI* AchievementUI::Build(engine::Transform* parent) {
  return Make<AchievementUI>(parent, "AchievementUI");
}
