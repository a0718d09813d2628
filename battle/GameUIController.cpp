/*
 * Switches the battle's screens and keeps gamebackctl's state in step with them. Start hides the
 * HUD by its alpha and opens loading; showmainui brings it back. The pause screens share OpenPause
 * and ClosePause, and the result screens share ClaimResult, which lets the first caller through.
 * disable_inter, disable_optionui, disable_pieceui and disable_rankui close their screen without a
 * pop here, so a change to the state stack has to look at both sides.
 */
#include "battle/GameUIController.h"

#include <string>

#include "CommonBase/Platform.h"
#include "battle/GameLoad.h"
#include "battle/InterfaceUI.h"
#include "battle/PauseUIDTB.h"
#include "battle/PauseUIFFA.h"
#include "battle/PauseUISur.h"
#include "battle/PauseUI_level.h"
#include "battle/ReliveUI.h"
#include "battle/ResultUIDTB.h"
#include "battle/ResultUIFFA.h"
#include "battle/ResultUISur.h"
#include "battle/ResultUITDM.h"
#include "battle/ResultUI_level_lose.h"
#include "battle/ResultUI_level_win.h"
#include "battle/ShowBlueprintUI.h"
#include "battle/ShowRankUI.h"
#include "battle/TasksController.h"
#include "battle/gamebackctl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"
#include "menus/optionUI.h"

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
  // The first controller awake keeps the slot. OnDestroy clears it just for the owner, so the end
  // of a second one leaves the first registered.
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
  // Its counterpart is the pop in GameLoad::disable.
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

// Doesn't touch the time scale, although ClosePause sets it back to 1: a new caller can't rely on
// this method to stop the battle.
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

void GameUIController::enable_optionui() {
  if (optionui) optionui->enable();
  Push(GameUIState::option);
}

void GameUIController::disable_optionui() {
  if (optionui) optionui->disable();
  if (!gamebackctl::instance) return;
  // Read after optionui->disable(), with no pop in this method: the cases name the state below
  // option, so the stack must be back there by now. From the HUD that is normal and the game time
  // restarts; from a pause screen the time is left alone and the screen's enable runs again.
  switch (gamebackctl::instance->curstate) {
    case GameUIState::normal:
      engine::Time::timeScale = 1.0f;
      break;
    case GameUIState::pauselevel:
      if (pauseuilevel) pauseuilevel->enable();
      break;
    case GameUIState::pausetdm:
      if (pause_tdm) pause_tdm->enable();
      break;
    case GameUIState::pausedtb:
      if (pause_dtb) pause_dtb->enable();
      break;
    case GameUIState::pauseffa:
      if (pause_ffa) pause_ffa->enable();
      break;
    case GameUIState::pausesur:
      if (pause_sur) pause_sur->enable();
      break;
    default:
      break;
  }
}

bool GameUIController::ClaimResult() {
  // The flag is set before any side effect, so a second result, for instance a loss that follows a
  // quit, returns here without stopping the sounds or pushing a state again.
  if (isresult) return false;
  isresult = true;
  // A result opened on another path (a quit, a declined revive) leaves no delayed opening behind.
  if (TasksController::instance) TasksController::instance->CancelInvoke("UIgameover");
  if (Audio()) Audio()->stopAll();
  // The result screens stand over the battle without its HUD.
  if (mainui2d) mainui2d->SetAlpha(0.0f);
  if (mainui3d) mainui3d->SetAlpha(0.0f);
  return true;
}

// The mode text goes to the log and nowhere else. A null screen is skipped, but the claim and the
// result state still stand.
void GameUIController::OpenChallengeResult(ResultUIChallenge* screen, const char* mode) {
  if (!ClaimResult()) return;
  engine::Debug::Log(std::string("Battle over: ") + mode);
  if (screen) screen->enable();
  Push(GameUIState::result);
}

void GameUIController::enable_result_sur() {
  OpenChallengeResult(result_sur.get(), "Survival");
}
void GameUIController::enable_result_tdm() {
  OpenChallengeResult(result_tdm.get(), "Team Deathmatch");
}
void GameUIController::enable_result_dtb() {
  OpenChallengeResult(result_dtb.get(), "Defend the Base");
}
void GameUIController::enable_result_ffa() {
  OpenChallengeResult(result_ffa.get(), "Free for All");
}

void GameUIController::enable_resultui_level(bool issuc) {
  if (!ClaimResult()) return;
  Push(GameUIState::result);
  GamePlayerprefs* prefs = GamePlayerprefs::instance;
  // Runs before the first-time flags below are tested, so they are tested as readbase leaves them.
  if (prefs) prefs->readbase();
  const int level = GlobalInf::CurrentLevel;
  // The level index counts from 0, six to a group: 13 gives 13 / 6 + 1 = 3 and 13 % 6 + 1 = 2,
  // logged as 3-2.
  engine::Debug::Log("Battle over: Level " + std::to_string(level / 6 + 1) + "-" +
                     std::to_string(level % 6 + 1) + (issuc ? " won" : " lost"));
  if (issuc) {
    // A first win sends event 2 and then 3, a later one 3 alone; the losing side does the same
    // with 4 and 5. The setter follows the event so that the next win skips it.
    if (prefs && prefs->levelfirst_win == 1) {
      Platform::zelkEvent_level(level, 2);
      prefs->setlevel_first_win(level);
    }
    Platform::zelkEvent_level(level, 3);
    if (resultuilevel_win) resultuilevel_win->enable();
    return;
  }
  if (prefs && prefs->levelfirst_lose == 1) {
    Platform::zelkEvent_level(level, 4);
    prefs->setlevel_first_lose(level);
  }
  Platform::zelkEvent_level(level, 5);
  // Kept in a local: the screen and the store below act on the same reading, whatever happens
  // while the screen opens.
  const bool firstloss = prefs && prefs->falsefirst == 1;
  if (resultuilevel_lose) resultuilevel_lose->enable(firstloss);
  if (firstloss) prefs->setmenufirst();
}

void GameUIController::enable_reliveui() {
  Invoke("ablerelive", 3.0f, [this] { ablerelive(); });
}

void GameUIController::ablerelive() {
  // Checked when the delay has run out, not when it starts: the battle may have ended during the 3
  // s, and the offer must not cover its result.
  if (GlobalInf::gameover) return;
  // Returns before the push, so the back key isn't left in state relive with no screen to decline;
  // rank and piece do likewise.
  if (!reliveui) return;
  reliveui->enable();
  Push(GameUIState::relive);
}

void GameUIController::disabel_relive() {
  // Goes through the screen's own handler, so declining by key and by button takes one path. The
  // pop isn't done here.
  if (reliveui) reliveui->OnClicknoBtn(nullptr);
}

void GameUIController::enable_rankui() {
  if (!showrankui) return;
  showrankui->enable();
  Push(GameUIState::rank);
}

void GameUIController::enable_pieceui(const PieceData& pd) {
  if (!showpieceui) return;
  showpieceui->enable(pd);
  Push(GameUIState::piece);
}

void GameUIController::disable_pieceui() {
  if (showpieceui) showpieceui->disable();
}

void GameUIController::disable_rankui() {
  if (showrankui) showrankui->disable();
}
