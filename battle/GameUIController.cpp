#include "battle/GameUIController.h"

#include <string>

#include "battle/BattleEndUI.h"
#include "battle/GameLoad.h"
#include "battle/InterfaceUI.h"
#include "battle/PauseUIDTB.h"
#include "battle/PauseUIFFA.h"
#include "battle/PauseUISur.h"
#include "battle/PauseUI_level.h"
#include "battle/TasksController.h"
#include "battle/gamebackctl.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

namespace {

void Push(GameUIState state) {
  if (gamebackctl::instance) gamebackctl::instance->ChangeGameUIstate(state);
}

void Pop() {
  if (gamebackctl::instance) gamebackctl::instance->BackGameUIstate();
}

AudioController* Audio() {
  return AudioController::instance;
}

}  // namespace

void GameUIController::Awake() {
  if (!instance) instance = this;
}

void GameUIController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameUIController::Start() {
  if (mainui2d) mainui2d->SetAlpha(0.0f);
  if (mainui3d) mainui3d->SetAlpha(0.0f);
  enable_loading();
}

void GameUIController::enable_loading() {
  if (loadui) loadui->enable();
  Push(GameUIState::loading);
}

void GameUIController::enable_inter() {
  if (interfaceui) interfaceui->enable();
  Push(GameUIState::inter);
}

void GameUIController::disable_inter() {
  if (interfaceui) interfaceui->disable();
}

void GameUIController::showmainui() {
  if (mainui2d) mainui2d->SetAlpha(1.0f);
  if (mainui3d) mainui3d->SetAlpha(1.0f);
}

void GameUIController::OpenPause(PauseScreen* screen, GameUIState state) {
  if (Audio()) Audio()->pauseSounds();
  if (screen) screen->enable();
  Push(state);
}

void GameUIController::ClosePause(PauseScreen* screen) {
  engine::Time::timeScale = 1.0f;
  if (screen) screen->disable();
  Pop();
  if (Audio()) Audio()->resumeSounds();
}

void GameUIController::enable_pauseui_level() {
  OpenPause(pauseuilevel.get(), GameUIState::pauselevel);
}
void GameUIController::enable_pause_tdm() {
  OpenPause(pause_tdm.get(), GameUIState::pausetdm);
}
void GameUIController::enable_pause_dtb() {
  OpenPause(pause_dtb.get(), GameUIState::pausedtb);
}
void GameUIController::enable_pause_ffa() {
  OpenPause(pause_ffa.get(), GameUIState::pauseffa);
}
void GameUIController::enable_pause_sur() {
  OpenPause(pause_sur.get(), GameUIState::pausesur);
}
void GameUIController::disable_pauseui_level() {
  ClosePause(pauseuilevel.get());
}
void GameUIController::disable_pause_tdm() {
  ClosePause(pause_tdm.get());
}
void GameUIController::disable_pause_dtb() {
  ClosePause(pause_dtb.get());
}
void GameUIController::disable_pause_ffa() {
  ClosePause(pause_ffa.get());
}
void GameUIController::disable_pause_sur() {
  ClosePause(pause_sur.get());
}

bool GameUIController::ClaimResult() {
  if (isresult) return false;
  isresult = true;
  // A result opened on another path (a quit, a declined revive) leaves no delayed opening behind.
  if (TasksController::instance) TasksController::instance->CancelInvoke("UIgameover");
  if (Audio()) Audio()->stopAll();
  return true;
}

void GameUIController::OpenChallengeResult(const char* mode) {
  if (!ClaimResult()) return;
  if (resultui) resultui->enable(mode, true);
  Push(GameUIState::result);
}

void GameUIController::enable_result_sur() {
  OpenChallengeResult("Survival");
}
void GameUIController::enable_result_tdm() {
  OpenChallengeResult("Team Deathmatch");
}
void GameUIController::enable_result_dtb() {
  OpenChallengeResult("Defend the Base");
}
void GameUIController::enable_result_ffa() {
  OpenChallengeResult("Free for All");
}

void GameUIController::enable_resultui_level(bool issuc) {
  if (!ClaimResult()) return;
  Push(GameUIState::result);
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  if (prefs) prefs->readbase();
  const int level = GlobalInf::CurrentLevel;
  if (issuc) {
    if (prefs && prefs->levelfirst_win == 1) prefs->setlevel_first_win(level);
  } else {
    if (prefs && prefs->levelfirst_lose == 1) prefs->setlevel_first_lose(level);
    if (prefs && prefs->falsefirst == 1) prefs->setmenufirst();
  }
  if (resultui)
    resultui->enable("Level " + std::to_string(level / 6 + 1) + "-" + std::to_string(level % 6 + 1), issuc);
}

void GameUIController::enable_reliveui() {
  Invoke("ablerelive", 3.0f, [this] { ablerelive(); });
}

void GameUIController::ablerelive() {
  if (GlobalInf::gameover) return;
  // The battle has no revive offer yet: the death ends it as a declined revive would.
  if (TasksController::instance) TasksController::instance->gameover_relive();
}
