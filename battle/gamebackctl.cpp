/*
 * Tracks which battle screen is current and turns a released back key into that screen's closing
 * call. ChangeGameUIstate and BackGameUIstate must be called in pairs: going from normal to
 * pauselevel to option leaves normal and pauselevel on the stack, and one step back makes
 * pauselevel current. BackAction itself does not touch the stack.
 */
#include "battle/gamebackctl.h"

#include "battle/GameUIController.h"
#include "battle/InterfaceUI.h"
#include "battle/ResultUI_level_win.h"
#include "battle/UIController.h"
#include "engine/input/Input.h"
#include "foundation/GlobalInf.h"

void gamebackctl::Awake() {
  // The first instance keeps the slot, and OnDestroy empties it only for that one, so destroying a
  // duplicate leaves it registered.
  if (!instance) instance = this;
  prestate.clear();
}

void gamebackctl::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void gamebackctl::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !GlobalInf::gamefirst) BackAction();
}

void gamebackctl::ChangeGameUIstate(GameUIState s) {
  prestate.push_back(curstate);
  curstate = s;
}

void gamebackctl::BackGameUIstate() {
  if (prestate.empty()) return;
  curstate = prestate.back();
  prestate.pop_back();
}

void gamebackctl::BackAction() {
  GameUIController* ui = GameUIController::instance;
  // Without the screen controller the key does nothing, not even pause from the normal state.
  if (!ui) return;
  switch (curstate) {
    case GameUIState::normal:
      // No button was pressed, hence the null argument.
      if (UIController::instance) UIController::instance->pausegame(nullptr);
      break;
    case GameUIState::pauselevel:
      ui->disable_pauseui_level();
      break;
    case GameUIState::pausetdm:
      ui->disable_pause_tdm();
      break;
    case GameUIState::pausedtb:
      ui->disable_pause_dtb();
      break;
    case GameUIState::pauseffa:
      ui->disable_pause_ffa();
      break;
    case GameUIState::pausesur:
      ui->disable_pause_sur();
      break;
    case GameUIState::option:
      ui->disable_optionui();
      break;
    case GameUIState::inter:
      ui->disable_inter();
      break;
    case GameUIState::relive:
      ui->disabel_relive();
      break;
    case GameUIState::rank:
      ui->disable_rankui();
      break;
    case GameUIState::piece:
      ui->disable_pieceui();
      break;
    case GameUIState::rate:
      if (ui->resultuilevel_win) ui->resultuilevel_win->dis_rate();
      break;
    default:
      // Loading and result: nothing.
      break;
  }
}
