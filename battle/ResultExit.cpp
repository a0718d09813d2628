#include "battle/ResultExit.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"

void ResultExit::ToMenu(BeginShow panel) {
  MenuUIController::beginshow = panel;
  engine::Time::timeScale = 1.0f;
  MidLoading::loadlevel = 0;
  engine::SceneManager::LoadScene(1);
}

void ResultExit::Retry(int energy) {
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (!prefs || !prefs->DecEnergy(energy)) {
    ToMenu(BeginShow::level_energy);
    return;
  }
  MidLoading::loadlevel = 2;
  engine::SceneManager::LoadScene(1);
  GlobalInf::gameover = false;
}
