#include "menus/UplineUI.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/MyMath.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuBackController.h"
#include "menus/MenuPanel.h"
#include "menus/MenuUIController.h"

using engine::GameObject;

void UplineUI::enable() {
  GameObject* go = uiobj ? uiobj.get() : gameObject();
  go->SetActive(true);
  init_ui_info();
}

void UplineUI::disable() {
  GameObject* go = uiobj ? uiobj.get() : gameObject();
  go->SetActive(false);
}

void UplineUI::init_ui_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  prefs->readBaseData();
  prefs->readpiece();
  infoUpdate(false);
  CatchUp();
}

void UplineUI::CatchUp() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (prefs->allenergy >= prefs->maxenergy) {
    calenergyflag = false;
    return;
  }
  calenergyflag = true;
  curtime = engine::Clock::LocalTicks();
  intersec = PrefsKeys::SecondsSince(prefs->EnergyStartTime, curtime);
  if (intersec >= onetime && prefs->recoverEnergy(intersec / onetime)) {
    calenergyflag = false;
    return;
  }
  calenergyflag = true;
  const int left = intersec % onetime;
  caltime = onetime - left;
  energystarttime = (curtime / engine::Clock::kTicksPerSecond - left) * engine::Clock::kTicksPerSecond;
  prefs->SetEnergyStarttime(std::to_string(energystarttime));
  show_info();
}

void UplineUI::infoUpdate(bool) {
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  // Energy bought or won past the cap stops the countdown: a tick would otherwise clamp it.
  if (prefs->GetEnergyrota() < 1.0f) {
    calenergyflag = true;
    caltime = onetime;
  } else {
    calenergyflag = false;
  }
  show_info();
}

void UplineUI::Update() {
  if (!calenergyflag) return;
  temptime += engine::Time::deltaTime;
  if (temptime < 1.0f) return;
  temptime = 0.0f;
  caltime -= 1;
  if (caltime <= 0) {
    caltime = onetime;
    MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
    if (prefs && prefs->recoverEnergy(1)) {
      calenergyflag = false;
    } else if (prefs) {
      prefs->SetEnergyStarttime(PrefsKeys::TickText());
    }
  }
  show_info();
}

void UplineUI::OnApplicationFocus(bool focus) {
  if (!focus) {
    islostfocus = true;
  } else if (islostfocus) {
    init_ui_info();
  }
}

void UplineUI::show_info() {
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  if (moneylabel) moneylabel->text = "Coins " + std::to_string(prefs->allmoney);
  if (diamondlabel) diamondlabel->text = "Diamonds " + std::to_string(prefs->alldiamond);
  if (energylabel)
    energylabel->text = "Energy " + std::to_string(prefs->allenergy) + "/" + std::to_string(prefs->maxenergy);
  if (timelabel) timelabel->text = calenergyflag ? MyMath::TimeSet(caltime) : "";
}

void UplineUI::OnClickmoneyBtn(GameObject*) {
  if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(0);
}

void UplineUI::OnClickdiamondBtn(GameObject*) {
  if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(1);
}

void UplineUI::OnClickenergyBtn(GameObject*) {
  if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(2);
}

void UplineUI::OnClickhomeBtn(GameObject*) {
  if (MenuBackController::instance) MenuBackController::instance->StroeGoFun();
}

UplineUI* UplineUI::Build(engine::Transform* parent) {
  GameObject* go = GameObject::Create("UplineUI", parent);
  go->AddComponent<engine::Panel>()->depth = 25;
  UplineUI* bar = go->AddComponent<UplineUI>();
  const float right = GlobalInf::screenRatioWidth * 0.5f;
  auto counter = [&](const char* name, float x, void (UplineUI::*click)(GameObject*)) {
    GameObject* button = MenuPanel::Button(go, name, "", x, 205.0f, [bar, click] { (bar->*click)(nullptr); });
    auto* sprite = button->GetComponent<engine::Sprite>();
    sprite->spriteName = "panel";
    sprite->SetDimensions(150.0f, 44.0f);
    auto* label = button->GetComponentInChildren<engine::Label>();
    label->color = engine::Color::white();
    label->fontSize = 20.0f;
    label->SetDimensions(150.0f, 28.0f);
    return label;
  };
  bar->moneylabel = counter("moneybtn", right - 405.0f, &UplineUI::OnClickmoneyBtn);
  bar->diamondlabel = counter("diamondbtn", right - 245.0f, &UplineUI::OnClickdiamondBtn);
  bar->energylabel = counter("energybtn", right - 85.0f, &UplineUI::OnClickenergyBtn);
  bar->timelabel = MenuPanel::Text(go, "timelabel", "", right - 85.0f, 172.0f, 18.0f);
  bar->timelabel->SetDimensions(150.0f, 24.0f);
  MenuPanel::Button(go, "homebtn", "Hangar", -right + 245.0f, 205.0f,
                    [bar] { bar->OnClickhomeBtn(nullptr); });
  go->SetActive(false);
  return bar;
}
