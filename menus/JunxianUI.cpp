#include "menus/JunxianUI.h"

#include "menus/MenuBackController.h"

void JunxianUI::enable() {
  Show(true);
}

void JunxianUI::disable() {
  Show(false);
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

engine::GameObject* JunxianUI::Build() {
  return Shell<JunxianUI>("JunxianUI", "Ranks", 20)->gameObject();
}
