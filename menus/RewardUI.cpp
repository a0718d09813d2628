#include "menus/RewardUI.h"

#include "engine/ui/Label.h"

void RewardUI::enable(int item) {
  curitem = item;
  if (titlelabel) titlelabel->text = curitem == 0 ? "Boxes" : "Achievements";
  Show(true);
}

void RewardUI::disable() {
  Show(false);
}

engine::GameObject* RewardUI::Build() {
  return Shell<RewardUI>("rewardUI", "Rewards", 10)->gameObject();
}
