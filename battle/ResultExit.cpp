/*
 * Leaves a result screen by setting static values that outlive the scene change and then loading
 * scene 1, the transition, with MidLoading::loadlevel naming the scene that follows it.
 */
#include "battle/ResultExit.h"

#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"
#include "menus/MenuUIController.h"
#include "menus/MidLoading.h"

void ResultExit::HideAds() {
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideBanner();
  Platform::HideFeatureView();
}

void ResultExit::ToMenu(BeginShow panel) {
  HideAds();
  MenuUIController::beginshow = panel;
  // A result screen may be left while time is stopped, and the menu needs it running.
  engine::Time::timeScale = 1.0f;
  MidLoading::loadlevel = 0;
  engine::SceneManager::LoadScene(1);
}

void ResultExit::Retry(int energy) {
  HideAds();
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  // Energy is paid before anything else is set up, so a refused payment falls back to the menu
  // with no level started.
  if (!prefs || !prefs->DecEnergy(energy)) {
    ToMenu(BeginShow::level_energy);
    return;
  }
  Platform::zelkEvent_level(GlobalInf::CurrentLevel, 9);
  MidLoading::loadlevel = 2;
  engine::SceneManager::LoadScene(1);
  GlobalInf::gameover = false;
}
