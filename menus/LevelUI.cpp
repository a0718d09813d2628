#include "menus/LevelUI.h"

#include <string>

#include "engine/ui/Label.h"

void LevelUI::enable(int num) {
  lvnum = num;
  if (titlelabel) titlelabel->text = "Island " + std::to_string(lvnum + 1);
  Show(true);
}

void LevelUI::disable() {
  Show(false);
}

engine::GameObject* LevelUI::Build() {
  return Shell<LevelUI>("LevelUI", "Island", 12)->gameObject();
}
