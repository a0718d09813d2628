/*
 * Shows a one-button pop-up and credits its reward to MenuPlayerprefs. Build() makes it hidden,
 * Start() wires the button, and enable() picks diamond or coins, draws the choice and opens the
 * window. A tap on the button then pays through save_info() and starts the close. The choice is
 * held in isDiamondFlag from opening to payment, so enable() must run before a claim.
 */
#include "menus/ADrewards.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/BoxPopups.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ADrewards::Start() {
  if (claimbtn) claimbtn->onClick.Set([this](GameObject* btn) { OnClickclaimBtn(btn); });
}

void ADrewards::enable() {
  // The allowance as it stood before this video is counted.
  isDiamondFlag = MenuPlayerprefs::IsDiamondADReward;
  if (flagsp) flagsp->spriteName = isDiamondFlag ? "GY_zuanShi_03" : "CZ_jinBi_02";
  if (getnumlabel) getnumlabel->text = isDiamondFlag ? "1" : "100";
  OpenDelayed(false);
  BoxPopups::Banner(true);
}

void ADrewards::OnClickclaimBtn(GameObject* /*btn*/) {
  if (!isshow) return;
  // The reward is credited before the close starts, so the payment does not depend on the
  // animation running to its end.
  save_info();
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_getdiamond, 0.0f);
  CloseAnimated();
}

void ADrewards::save_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  // Uses the choice stored by enable() and does not ask IsDiamondADReward again, so the amount
  // paid is the amount shown. The 1 and 100 must match the label texts set there.
  if (isDiamondFlag)
    prefs->AddDiamod(1, false);
  else
    prefs->AddMoney(100, false);
}

void ADrewards::disable() {
  // Makes a repeated call harmless to the banner: Banner(false) answers the Banner(true) of
  // enable() and is skipped when the pop-up is not shown.
  if (!IsShown()) return;
  BoxPopups::Banner(false);
  MenuPopup::disable();
}

ADrewards* ADrewards::Build(engine::Transform* parent) {
  GameObject* root = GameObject::Create("ADrewards", parent);
  root->AddComponent<engine::Panel>()->depth = 55;
  auto* ui = root->AddComponent<ADrewards>();
  ui->uiobj = root;
  engine::Transform* t = Frame(ui, 340.0f, 250.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 90.0f, 0.0f), 300.0f, 26.0f, "Reward",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Picture("kuang", t, "JS_jiangLi_Z", Vector3(0.0f, 22.0f, 0.0f), 90.0f, 90.0f)->depth = 1;
  ui->flagsp = ResultLayout::Picture("flagsp", t, "GY_zuanShi_03", Vector3(0.0f, 26.0f, 0.0f), 66.0f, 50.0f);
  ui->flagsp->depth = 2;
  ui->getnumlabel = ResultLayout::Text("num", t, Vector3(0.0f, -40.0f, 0.0f), 200.0f, 24.0f);
  ui->getnumlabel->depth = 2;
  ui->claimbtn = ResultLayout::Button("claimbtn", t, Vector3(0.0f, -88.0f, 0.0f), 160.0f, 48.0f, "Claim");
  root->SetActive(false);
  return ui;
}
