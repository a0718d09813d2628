/*
 * Runs a two-page screen over stopped game time: enable goes back to page 1, and the close button
 * turns the page or hides the screen.
 */
#include "battle/InterfaceUI.h"

#include "battle/gamebackctl.h"
#include "engine/core/Time.h"
#include "foundation/AudioController.h"

void InterfaceUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](engine::GameObject* btn) { OnClickcloseBtn(btn); });
}

void InterfaceUI::enable() {
  if (!uiobj) uiobj = gameObject();
  uiobj->SetActive(true);
  init_ui_info();
}

void InterfaceUI::init_ui_info() {
  engine::Time::timeScale = 0.0f;
  if (contain1) contain1->SetAlpha(1.0f);
  if (contain2) contain2->SetAlpha(0.0f);
}

void InterfaceUI::OnClickcloseBtn(engine::GameObject* btn) {
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  // The alpha of contain2 is the page state itself, so page 2 must be fully opaque before a click
  // closes the screen.
  if (contain2 && contain2->alpha() >= 1.0f) {
    disable();
    return;
  }
  if (contain1) contain1->SetAlpha(0.0f);
  if (contain2) contain2->SetAlpha(1.0f);
}

void InterfaceUI::disable() {
  if (!uiobj) uiobj = gameObject();
  uiobj->SetActive(false);
  gamebackctl* back = gamebackctl::instance;
  if (back) back->BackGameUIstate();
  // gamebackctl updates its state first; time restarts only if that state is normal, or if there
  // is no gamebackctl.
  if (!back || back->curstate == GameUIState::normal) engine::Time::timeScale = 1.0f;
}
