#include "menus/Chall_infoUI.h"

#include "menus/MenuBackController.h"

void Chall_infoUI::enable(int id) {
  curid = id;
  Show(true);
}

void Chall_infoUI::disable() {
  Show(false);
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

engine::GameObject* Chall_infoUI::Build() {
  return Shell<Chall_infoUI>("chall_infoUI", "Challenge help", 20)->gameObject();
}
