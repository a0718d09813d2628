/*
 * Shows one hint at a time and takes it away again without any input. enable sets the text, shows
 * the root, tells the menu's back controller and starts the fade; two chained Invoke calls then
 * lead through oneslater to disable. isshow is held from the first call until the last step, so a
 * hint asked for in between is dropped, not queued.
 */
#include "menus/hitinfoUI.h"

#include <algorithm>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "menus/MenuBackController.h"

using engine::GameObject;

std::string hitinfoUI::Text(int curinfo, const std::string& name) {
  switch (curinfo) {
    case 0:
      return "\"" + name + "\" rank required.";
    case 1:
    case 3:
      return "Please complete the front levels.";
    case 2:
      return "The number of stars obtained is insufficient.";
    case 4:
      return "Please wait, you don't have times.";
    case 5:
      return "Pass the required level in battle mode to unlock.";
    case 6:
      return "\"" + name + "\" can be equipped on the Fighter.";
    case 7:
      return "Please buy one box.";
    case 8:
      return "Stars are not enough!";
    case 9:
      return "You have received the rewards";
    case 10:
      return "You found me!";
    default:
      return {};
  }
}

void hitinfoUI::enable(int curinfo, const std::string& name) {
  if (isshow) return;
  isshow = true;
  // Text returns an empty string for an unknown id, so without the range check such an id would
  // blank the label.
  if (hitinfolabel && curinfo >= 0 && curinfo <= 10) hitinfolabel->text = Text(curinfo, name);
  Show(true);
  if (MenuBackController::instance) MenuBackController::instance->ChangeMenuUIstate(MenuUIState::hitinfoui);
  if (planeanima) planeanima->PlayForward();
  // The 0.5 s fade-in runs inside showtime, so the text stands at full strength for about half a
  // second before oneslater starts the fade-out.
  Invoke("oneslater", showtime, [this] { oneslater(); });
}

void hitinfoUI::oneslater() {
  if (planeanima) planeanima->PlayReverse();
  // fadetime (0.6) is longer than the tween's 0.5 s, so the fade has ended before the root is
  // hidden.
  Invoke("disable", fadetime, [this] { disable(); });
}

void hitinfoUI::disable() {
  if (IsShown()) {
    Show(false);
    if (MenuBackController* back = MenuBackController::instance) {
      if (back->curstate == MenuUIState::hitinfoui) {
        back->BackMenuUIstate();
      } else {
        // A panel opened over the toast: the toast's state leaves the stack without closing it.
        auto& stack = back->prestate;
        auto it = std::find(stack.rbegin(), stack.rend(), MenuUIState::hitinfoui);
        // A reverse iterator's base() lies one element further on, hence the std::next. In {A,
        // hitinfoui, B}, it.base() points at B and std::next(it).base() at hitinfoui. The search
        // runs from the back, so the latest entry goes.
        if (it != stack.rend()) stack.erase(std::next(it).base());
      }
    }
  }
  // Cleared even when the root was already hidden; otherwise enable would refuse later hints.
  isshow = false;
}

hitinfoUI* hitinfoUI::Build(engine::Transform* parent) {
  GameObject* root = GameObject::Create("hitinfoUI", parent);
  root->transform()->SetLocalPosition({0.0f, -180.0f, 0.0f});
  auto* panel = root->AddComponent<engine::Panel>();
  panel->depth = 60;
  panel->alpha = 0.0f;
  hitinfoUI* ui = root->AddComponent<hitinfoUI>();
  ui->uiobj = root;
  ResultLayout::Picture("bg", root->transform(), "panel", engine::Vector3::zero(), 560.0f, 50.0f)->color =
      engine::Color(0.35f, 0.38f, 0.45f, 1.0f);
  ui->hitinfolabel =
      ResultLayout::Text("hitinfolabel", root->transform(), engine::Vector3::zero(), 540.0f, 22.0f);
  auto* tween = root->AddComponent<engine::TweenAlpha>();
  tween->from = 0.0f;
  tween->to = 1.0f;
  tween->duration = 0.5f;
  tween->enabled = false;
  ui->planeanima = tween;
  root->SetActive(false);
  return ui;
}
