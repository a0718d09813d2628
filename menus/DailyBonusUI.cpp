#include "menus/DailyBonusUI.h"

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/DailyBonusItem.h"
#include "menus/MenuBackController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void DailyBonusUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](GameObject* btn) { OnClickcloseBtn(btn); });
}

void DailyBonusUI::enable() {
  init_ui_info();
  if (!uiobj) uiobj = gameObject();
  uiobj->SetActive(true);
  isshow = true;
}

void DailyBonusUI::init_ui_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (prefs) prefs->readBaseData();
  daycount = -1;
  // A new cycle after the first one's seventh day: the regular table from now on.
  if (daycount == 0 && prefs && prefs->bonusisfirst > 1) prefs->setbonusfirst(0);
  alreadgetcount = daycount;
  const MenuDataController* store = MenuDataController::instance;
  if (store) {
    const bool regular = prefs && prefs->bonusisfirst <= 0;
    const std::vector<BonusData>& table = regular ? store->bonusdata : store->firstbonusdata;
    for (size_t i = 0; i < bonusitems.size() && i < table.size(); ++i)
      if (bonusitems[i]) bonusitems[i]->enable(static_cast<int>(i), table[i], daycount, alreadgetcount);
  }
  if (scaleanima) {
    scaleanima->Stop();
    scaleanima->transform()->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
  }
  Invoke("animplay", 2.0f * engine::Time::deltaTime, [this] { animplay(); });
}

void DailyBonusUI::animplay() {
  ResultLayout::PlayPop(scaleanima.get(), true);
}

void DailyBonusUI::OnClickcloseBtn(GameObject* btn) {
  if (!isshow) return;
  isshow = false;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  CancelInvoke("animplay");
  const float length = ResultLayout::PlayPop(scaleanima.get(), false);
  Invoke("disable", length, [this] { disable(); });
}

void DailyBonusUI::disable() {
  // Pops once per opening.
  if (!uiobj || !uiobj->activeSelf()) return;
  CancelInvoke("disable");
  CancelInvoke("animplay");
  isshow = false;
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  uiobj->SetActive(false);
}

DailyBonusUI* DailyBonusUI::Build(engine::Transform* parent) {
  GameObject* root = ResultLayout::Root("DailyBonusUI", parent, 40, 0.6f);
  engine::EventListener::Get(root->transform()->Find("shade")->gameObject());
  auto* ui = root->AddComponent<DailyBonusUI>();
  ui->uiobj = root;
  GameObject* box = GameObject::Create("box", root->transform());
  ui->scaleanima = ResultLayout::PopClip(box);
  engine::Transform* t = box->transform();
  ResultLayout::Picture("frame", t, "panel", Vector3::zero(), 540.0f, 400.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 168.0f, 0.0f), 480.0f, 28.0f, "Daily Bonus",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  for (int i = 0; i < 7; ++i) {
    const float x = i < 4   ? -180.0f + 120.0f * static_cast<float>(i)
                    : i < 6 ? -180.0f + 120.0f * static_cast<float>(i - 4)
                            : 120.0f;
    const float y = i < 4 ? 76.0f : -56.0f;
    ui->bonusitems[static_cast<size_t>(i)] = DailyBonusItem::Build(t, i, x, y);
  }
  ui->closebtn = ResultLayout::Button("closebtn", t, Vector3(0.0f, -160.0f, 0.0f), 150.0f, 44.0f, "Close");
  return ui;
}
