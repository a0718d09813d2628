#include "menus/ADrewards.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuBackController.h"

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
  isshow = true;
  if (!objui) objui = gameObject();
  objui->SetActive(true);
  if (scaleanima) scaleanima->transform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
  Invoke("playanima", 2.0f * engine::Time::deltaTime, [this] { playanima(); });
}

void ADrewards::playanima() {
  ResultLayout::PlayPop(scaleanima.get(), true);
}

void ADrewards::OnClickclaimBtn(GameObject* /*btn*/) {
  if (!isshow) return;
  isshow = false;
  save_info();
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_getdiamond, 0.0f);
  CancelInvoke("playanima");
  const float length = ResultLayout::PlayPop(scaleanima.get(), false);
  Invoke("disable", length, [this] { disable(); });
}

void ADrewards::save_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  if (isDiamondFlag)
    prefs->AddDiamod(1, false);
  else
    prefs->AddMoney(100, false);
}

void ADrewards::disable() {
  // Pops once per opening.
  if (!objui || !objui->activeSelf()) return;
  CancelInvoke("disable");
  isshow = false;
  if (scaleanima) scaleanima->transform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  objui->SetActive(false);
}

ADrewards* ADrewards::Build(engine::Transform* parent) {
  GameObject* root = ResultLayout::Root("ADrewards", parent, 55, 0.6f);
  engine::EventListener::Get(root->transform()->Find("shade")->gameObject());
  auto* ui = root->AddComponent<ADrewards>();
  ui->objui = root;
  GameObject* box = GameObject::Create("box", root->transform());
  ui->scaleanima = ResultLayout::PopClip(box);
  engine::Transform* t = box->transform();
  ResultLayout::Picture("frame", t, "panel", Vector3::zero(), 340.0f, 250.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 90.0f, 0.0f), 300.0f, 26.0f, "Reward",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  ResultLayout::Picture("kuang", t, "JS_jiangLi_Z", Vector3(0.0f, 22.0f, 0.0f), 90.0f, 90.0f)->depth = 1;
  ui->flagsp = ResultLayout::Picture("flagsp", t, "GY_zuanShi_03", Vector3(0.0f, 26.0f, 0.0f), 66.0f, 50.0f);
  ui->flagsp->depth = 2;
  ui->getnumlabel = ResultLayout::Text("num", t, Vector3(0.0f, -40.0f, 0.0f), 200.0f, 24.0f);
  ui->getnumlabel->depth = 2;
  ui->claimbtn = ResultLayout::Button("claimbtn", t, Vector3(0.0f, -88.0f, 0.0f), 160.0f, 48.0f, "Claim");
  return ui;
}
