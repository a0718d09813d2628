#include "menus/ExitUI.h"

#include "engine/core/Application.h"
#include "menus/MenuBackController.h"

void ExitUI::enable() {
  Show(true);
}

void ExitUI::disable() {
  Show(false);
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

void ExitUI::OnClickquitBtn(engine::GameObject*) {
  engine::Application::Quit();
}

engine::GameObject* ExitUI::Build() {
  ExitUI* panel = Shell<ExitUI>("ExitUI", "Leave the game?", 30);
  Button(panel->gameObject(), "quitbtn", "Quit", -100.0f, -40.0f,
         [panel] { panel->OnClickquitBtn(nullptr); });
  Button(panel->gameObject(), "staybtn", "Stay", 100.0f, -40.0f, [panel] { panel->disable(); });
  return panel->gameObject();
}
