/*
 * Gives the pause screens their common opening, closing and button handling, while the derived
 * classes supply the contents, the closing operation and the result. The continue button goes
 * through Resume, and the settings button hides the screen before the option screen opens.
 * Quitting a challenge marks the battle as over and then opens the result.
 */
#include "battle/PauseScreen.h"

#include "battle/GameUIController.h"
#include "CommonBase/AdsManager.h"
#include "battle/TasksController.h"
#include "combat/PlaneMoveController.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"

engine::GameObject* PauseScreen::Screen() {
  // Without an assigned pauseobj the component's own object becomes the screen and is kept for
  // later calls.
  if (!pauseobj) pauseobj = gameObject();
  return pauseobj.get();
}

void PauseScreen::enable() {
  // The contents are filled before the object is activated, so the screen does not appear with the
  // values of the last opening.
  init_ui_info();
  Screen()->SetActive(true);
}

void PauseScreen::disable() {
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->HideBanner();
  Screen()->SetActive(false);
}

void PauseScreen::ClickSound(engine::GameObject* btn) {
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
}

void PauseScreen::OnClickcontinueBtn(engine::GameObject* btn) {
  ClickSound(btn);
  Resume();
}

void PauseScreen::OnClicksetBtn(engine::GameObject* btn) {
  ClickSound(btn);
  disable();
  if (GameUIController::instance) GameUIController::instance->enable_optionui();
}

void ChallengePause::enable() {
  if (AdsManager* ads = Korv::Singleton<AdsManager>::Instance()) ads->ShowBanner();
  PauseScreen::enable();
}

void ChallengePause::Start() {
  if (continuebtn) continuebtn->onClick.Set([this](engine::GameObject* btn) { OnClickcontinueBtn(btn); });
  if (settingbtn) settingbtn->onClick.Set([this](engine::GameObject* btn) { OnClicksetBtn(btn); });
  if (quitbtn) quitbtn->onClick.Set([this](engine::GameObject* btn) { OnClickquitBtn(btn); });
}

void ChallengePause::OnClickquitBtn(engine::GameObject*) {
  if (PlaneMoveController::instance) PlaneMoveController::instance->isdied = true;
  if (TasksController::instance) TasksController::instance->is_gameover = true;
  GlobalInf::gameover = true;
  if (AudioController::instance) AudioController::instance->stopgamemusic();
  // Time runs again before the result opens, because neither disable here nor the flags above
  // restore it. OpenResult comes last so that it finds the battle already marked as over.
  engine::Time::timeScale = 1.0f;
  disable();
  OpenResult();
}
