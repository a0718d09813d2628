/*
 * Runs the seven-day login bonus pop-up. enable() first refreshes the cards through
 * init_ui_info(), then opens the pop-up and turns the banner on; disable() turns the banner off
 * again. The cards handle claiming themselves, while this class decides which reward table they
 * show and which days count as claimed.
 */
#include "menus/DailyBonusUI.h"

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/BoxPopups.h"
#include "menus/DailyBonusItem.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void DailyBonusUI::Start() {
  if (closebtn) closebtn->onClick.Set([this](GameObject* btn) { OnClickcloseBtn(btn); });
}

void DailyBonusUI::enable() {
  init_ui_info();
  OpenDelayed(true);
  BoxPopups::Banner(true);
}

void DailyBonusUI::init_ui_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (prefs) prefs->readBaseData();
  daycount = Platform::GetBonusCount();
  // A new cycle after the first one's seventh day: the regular table from now on.
  if (daycount == 0 && prefs && prefs->bonusisfirst > 1) prefs->setbonusfirst(0);
  // When nothing can be claimed, the platform's count is wrapped to one week: 9 gives 2, so the
  // first three cards are ticked. Otherwise the claimable day itself is the limit, and only the
  // days before it are ticked.
  alreadgetcount = daycount == -1 ? Platform::GetBonusAlreadyGot() % 7 : daycount;
  const MenuDataController* store = MenuDataController::instance;
  if (!store) return;
  // Has to follow the setbonusfirst(0) call above, so that a new cycle uses the regular table.
  // Without save data the first-cycle table is used.
  const bool regular = prefs && prefs->bonusisfirst <= 0;
  const std::vector<BonusData>& table = regular ? store->bonusdata : store->firstbonusdata;
  for (size_t i = 0; i < bonusitems.size() && i < table.size(); ++i)
    if (bonusitems[i]) bonusitems[i]->enable(static_cast<int>(i), table[i], daycount, alreadgetcount);
}

void DailyBonusUI::OnClickcloseBtn(GameObject* btn) {
  // A refused close ends here, so the click sound plays only when closing really begins.
  if (!CloseAnimated()) return;
  if (btn && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
}

void DailyBonusUI::disable() {
  // Keeps a call on a hidden pop-up from switching the banner off or reaching the base class's
  // close.
  if (!IsShown()) return;
  BoxPopups::Banner(false);
  MenuPopup::disable();
}

DailyBonusUI* DailyBonusUI::Build(engine::Transform* parent) {
  GameObject* root = GameObject::Create("DailyBonusUI", parent);
  root->AddComponent<engine::Panel>()->depth = 40;
  auto* ui = root->AddComponent<DailyBonusUI>();
  ui->uiobj = root;
  engine::Transform* t = Frame(ui, 540.0f, 380.0f);
  ResultLayout::Text("title", t, Vector3(0.0f, 156.0f, 0.0f), 480.0f, 28.0f, "Daily Bonus",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  // Days 1 to 4 above, 5 and 6 below beside the wide seventh day.
  for (int i = 0; i < 7; ++i) {
    // The first four cards sit at x = -180, -60, 60 and 180. The seventh is centred at 120 and 230
    // wide, so it spans 5 to 235, right under the third and fourth cards.
    const float x = i < 4 ? -180.0f + 120.0f * static_cast<float>(i)
                          : (i < 6 ? -180.0f + 120.0f * static_cast<float>(i - 4) : 120.0f);
    const float y = i < 4 ? 76.0f : -56.0f;
    ui->bonusitems[static_cast<size_t>(i)] = DailyBonusItem::Build(t, i, x, y);
  }
  ui->closebtn = ResultLayout::Button("closebtn", t, Vector3(0.0f, -150.0f, 0.0f), 150.0f, 44.0f, "Close");
  root->SetActive(false);
  return ui;
}
