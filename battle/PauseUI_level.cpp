/*
 * Fills the campaign pause screen and handles its buttons. The level title is written at every
 * opening, the star conditions only once. Continue and settings use the shared handlers, while the
 * main-menu button sets up static state and loads another scene.
 */
#include "battle/PauseUI_level.h"

#include <string>

#include "CommonBase/AdsManager.h"
#include "battle/GameUIController.h"
#include "battle/TasksController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/LevelStarText.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"

void PauseUI_level::Start() {
  // Only the first opening of the level's pause screen asks for the banner.
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->ShowBanner();
  if (continuebtn) continuebtn->onClick.Set([this](engine::GameObject* btn) { ClickContinueBtn(btn); });
  if (mainbtn) mainbtn->onClick.Set([this](engine::GameObject* btn) { ClickMainBtn(btn); });
  if (settingbtn) settingbtn->onClick.Set([this](engine::GameObject* btn) { setBtn(btn); });
}

std::string PauseUI_level::Title(int curlevelnum) {
  // Six levels make one group and both numbers count from 1: level number 13 gives 13 / 6 + 1 = 3
  // and 13 % 6 + 1 = 2, so "Level 3-2".
  return "Level " + std::to_string(curlevelnum / 6 + 1) + "-" + std::to_string(curlevelnum % 6 + 1);
}

void PauseUI_level::init_ui_info() {
  const TasksController* runner = TasksController::instance;
  if (!runner) return;
  if (titlename) titlename->text = Title(runner->curlevelnum);
  // An opening without a TasksController returns above and leaves starflag false, so a later
  // opening still writes the conditions.
  if (!starflag) starinfo();
}

void PauseUI_level::starinfo() {
  // The runner is used untested here; init_ui_info has already returned if it is null, so call
  // this only from there.
  const TasksController* runner = TasksController::instance;
  for (int i = 1; i <= 3; ++i) {
    const auto& label = taskstarlabel[static_cast<size_t>(i - 1)];
    if (label) label->text = LevelStarText::Row(i, runner->StarList[static_cast<size_t>(i - 1)]);
  }
  starflag = true;
}

void PauseUI_level::Resume() {
  if (GameUIController::instance) GameUIController::instance->disable_pauseui_level();
}

void PauseUI_level::ClickMainBtn(engine::GameObject*) {
  MenuUIController::beginshow = BeginShow::main;
  // The time scale is static and would otherwise stay at the paused value. It and the two static
  // menu values are set before LoadScene so that the next scene starts with them.
  engine::Time::timeScale = 1.0f;
  MidLoading::loadlevel = 0;
  engine::SceneManager::LoadScene(1);
}
