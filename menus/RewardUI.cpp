/*
 * Switches a panel between three tabs, each with a page and a highlight. Build() makes the widgets
 * and Start() binds the buttons; enable() and the tab handlers then go through show_select_item(),
 * which records the tab in curshowitem, and afterwards call enable() on that page's content. The
 * handlers compare curshowitem first, so a tap on the open tab does nothing. The index 0, 1 or 2
 * must mean the same tab in selectflag, itemobj and the handlers.
 */
#include "menus/RewardUI.h"

#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "menus/AchievementUI.h"
#include "menus/BoxUI.h"
#include "menus/DailyUI.h"
#include "menus/MenuBackController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

void ButtonSound() {
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
}

void Hide(const engine::Ref<GameObject>& go) {
  if (go) go->SetActive(false);
}

}  // namespace

void RewardUI::Start() {
  auto bind = [this](engine::Ref<engine::EventListener>& button, void (RewardUI::*handler)(GameObject*)) {
    if (button) button->onClick.Set(this, [this, handler](GameObject* go) { (this->*handler)(go); });
  };
  bind(boxbtn, &RewardUI::OnClickboxBtn);
  bind(achievementbtn, &RewardUI::OnClickachiBtn);
  bind(dailybtn, &RewardUI::OnClickdailyBtn);
  bind(closebtn, &RewardUI::OnClickcloseBtn);
}

void RewardUI::enable(int shownum) {
  Show(true);
  curshowitem = -1;
  // Reaches show_select_item() without the handlers' check, so the page is refreshed on every
  // opening, even on the tab shown last time.
  init_ui_info(shownum);
}

void RewardUI::disable() {
  Show(false);
}

void RewardUI::init_ui_info(int shownum) {
  if (shownum == 1) {
    // Opening the tab puts its dot out; GetHintinfo() is what lights it again.
    Hide(achihint);
    show_select_item(1);
    if (achiui) achiui->enable();
    return;
  }
  show_select_item(0);
  if (boxui) boxui->enable();
}

// With i = 1, page 1 and its highlight go on and 0 and 2 go off. An index outside 0 to 2 hides all
// three pages.
void RewardUI::show_select_item(int i) {
  curshowitem = i;
  for (size_t k = 0; k < itemobj.size(); ++k) {
    const bool shown = static_cast<int>(k) == i;
    if (selectflag[k]) selectflag[k]->enabled = shown;
    if (itemobj[k]) itemobj[k]->SetActive(shown);
  }
}

// Both lists are asked before the results are combined, so a claimable achievement does not keep
// the daily list from being checked. Dots are only lit here; opening a tab puts its dot out.
bool RewardUI::GetHintinfo() {
  const bool achi = achiui && achiui->hintenable();
  const bool daily = dailyui && dailyui->hintenable();
  if (achi && achihint) achihint->SetActive(true);
  if (daily && dailyhint) dailyhint->SetActive(true);
  return achi || daily;
}

void RewardUI::OnClickboxBtn(GameObject*) {
  if (curshowitem == 0) return;
  ButtonSound();
  show_select_item(0);
  if (boxui) boxui->enable();
}

void RewardUI::OnClickachiBtn(GameObject*) {
  if (curshowitem == 1) return;
  ButtonSound();
  Hide(achihint);
  show_select_item(1);
  if (achiui) achiui->enable();
}

void RewardUI::OnClickdailyBtn(GameObject*) {
  if (curshowitem == 2) return;
  const int64_t servertime = Platform::GetServerTime();
  // Zero and negative times are refused, except -1, which is let through. The test comes before
  // the sound and the switch, so a refusal leaves the current tab and its dot as they were.
  if (servertime <= 0 && servertime != -1) {
    Platform::ToastLong("Network failure, please check the network!");
    return;
  }
  ButtonSound();
  Hide(dailyhint);
  show_select_item(2);
  if (dailyui) dailyui->enable();
}

void RewardUI::OnClickcloseBtn(GameObject*) {
  ButtonSound();
  // Closing goes through the back controller instead of calling disable() here; without a
  // controller only the sound plays.
  if (MenuBackController::instance) MenuBackController::instance->BackFun();
}

namespace {

// A tab button with its highlight (returned through flag) and, for the reward tabs, its dot.
engine::EventListener* Tab(engine::Transform* parent, const char* name, const char* caption, float x, float y,
                           engine::Ref<engine::Sprite>& flag, engine::Ref<GameObject>* hint) {
  engine::Sprite* face =
      ResultLayout::Picture(name, parent, "QH_biaoQianWeiXuanZhongHui", Vector3(x, y, 0.0f), 160.0f, 46.0f);
  // Lies over the face at the same size; show_select_item() turns it on for the chosen tab.
  flag = ResultLayout::Picture("selectflag", face->transform(), "QH_biaoQianWeiXuanZhong", Vector3::zero(),
                               160.0f, 46.0f);
  ResultLayout::Text("caption", face->transform(), Vector3::zero(), 160.0f, 19.0f, caption,
                     Color(0.95f, 0.96f, 1.0f, 1.0f));
  // The box tab passes null and gets no dot. The other dots start hidden.
  if (hint) {
    *hint = ResultLayout::Picture("hint", face->transform(), "hint_dot", Vector3(70.0f, 16.0f, 0.0f), 18.0f,
                                  18.0f)
                ->gameObject();
    (*hint)->SetActive(false);
  }
  return engine::EventListener::Get(face->gameObject());
}

}  // namespace

GameObject* RewardUI::Build() {
  GameObject* root = GameObject::Create("rewardUI");
  root->AddComponent<engine::Panel>()->depth = 10;
  RewardUI* ui = root->AddComponent<RewardUI>();
  ui->uiobj = root;
  engine::Transform* t = root->transform();
  const float w = GlobalInf::screenRatioWidth;
  engine::Sprite* back = ResultLayout::Picture("bg", t, "panel_dark", Vector3::zero(), w, 480.0f);
  engine::EventListener::Get(back->gameObject());
  // The tabs under the top bar, the close button at their right.
  constexpr float kTabs = 160.0f;
  // Tabs 160 wide stand 170 apart, which leaves gaps of 10.
  ui->boxbtn = Tab(t, "boxbtn", "Boxes", -170.0f, kTabs, ui->selectflag[0], nullptr);
  ui->achievementbtn =
      Tab(t, "achievementbtn", "Achievements", 0.0f, kTabs, ui->selectflag[1], &ui->achihint);
  ui->dailybtn = Tab(t, "dailybtn", "Daily Tasks", 170.0f, kTabs, ui->selectflag[2], &ui->dailyhint);
  // The button is 40 wide, so its right edge stays 14 inside the panel: at w = 800 its centre is
  // 366 and its edge 386.
  engine::Sprite* close =
      ResultLayout::Picture("closebtn", t, "close", Vector3(w * 0.5f - 34.0f, kTabs, 0.0f), 40.0f, 40.0f);
  ui->closebtn = engine::EventListener::Get(close->gameObject());
  // The pages below the tabs.
  static constexpr const char* kPages[3] = {"boxpage", "achipage", "dailypage"};
  for (size_t k = 0; k < 3; ++k) {
    GameObject* page = GameObject::Create(kPages[k], t);
    page->transform()->SetLocalPosition({0.0f, -40.0f, 0.0f});
    ui->itemobj[k] = page;
  }
  ui->boxui = BoxUI::Build(ui->itemobj[0]->transform());
  // Raises the box page's content to -20 overall, 20 above the other two pages.
  ui->boxui->transform()->SetLocalPosition({0.0f, 20.0f, 0.0f});
  ui->achiui = AchievementUI::Build(ui->itemobj[1]->transform());
  ui->dailyui = DailyUI::Build(ui->itemobj[2]->transform());
  // Starts hidden, with no tab chosen until enable() runs.
  root->SetActive(false);
  return root;
}
