/*
 * Runs one daily task row, from reading its stored progress to paying its reward. enable loads the
 * progress and task data into the row, showinfo draws from those copies, and a claim stores -1,
 * pays and redraws. The drawing and payment helpers come from RewardRow.
 */
#include "menus/daily_item.h"

#include "CommonBase/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"

using engine::GameObject;

void daily_item::Start() {
  if (claimbtn) claimbtn->onClick.Set(this, [this](GameObject* go) { OnClickclaimBtn(go); });
}

bool daily_item::enable(int ind) {
  dailyitemnum = ind;
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  const size_t i = static_cast<size_t>(ind);
  // On a missing store or an index out of range the row keeps its earlier drawing and reports
  // nothing to claim.
  if (!prefs || !data || ind < 0 || i >= finishNum.size() || i >= data->DayData.size()) return false;
  prefs->readdailytask();
  daytaskitem = prefs->daytask_item[i];
  // The claimed mark must be tested first, or the replacements below would turn -1 back into
  // ordinary progress.
  if (daytaskitem != -1) {
    if (ind == 0) daytaskitem = prefs->readdaytask_zero();
    // Seconds become whole minutes, rounded down: 400 stored plus 230 played is 630, giving 10,
    // which meets the goal.
    if (ind == 6) daytaskitem = (daytaskitem + MenuPlayerprefs::SecondsPlayed()) / 60;
  }
  curdailydata = data->DayData[i];
  isclick = isfinish = false;
  showinfo();
  return isfinish;
}

void daily_item::showinfo() {
  if (infolabel) infolabel->text = curdailydata.docstr;
  const int goal = finishNum[static_cast<size_t>(dailyitemnum)];
  if (daytaskitem == -1) {
    ShowFinished(goal);
    return;
  }
  ShowOpen(daytaskitem, goal, curdailydata.rewardtype, curdailydata.rewardnum);
}

void daily_item::OnClickclaimBtn(GameObject*) {
  // Every goal is at least 1, so a claimed row, holding -1, is also turned away here and cannot
  // pay twice.
  if (daytaskitem < finishNum[static_cast<size_t>(dailyitemnum)]) {
    Sound(static_cast<int>(AudioType::UI_pophit));
    return;
  }
  Sound(static_cast<int>(AudioType::UI_getmoney));
  if (MenuPlayerprefs::instance) MenuPlayerprefs::instance->setdailytask(dailyitemnum, -1);
  PayReward(curdailydata.rewardtype, curdailydata.rewardnum);
  // The row's own copy must follow the stored value, since showinfo and the next click read this
  // one.
  daytaskitem = -1;
  isclick = true;
  isfinish = false;
  showinfo();
  Platform::zelkEvent_dailytask(dailyitemnum);
}

daily_item* daily_item::Build(engine::Transform* parent, int index, float y) {
  GameObject* row = GameObject::Create("daily_item", parent);
  row->transform()->SetLocalPosition({0.0f, y, 0.0f});
  auto* bg = row->AddComponent<engine::Sprite>();
  bg->spriteName = index % 2 == 0 ? "JS_wenZiKuangA_TZ" : "JS_wenZiKuangB_TZ";
  bg->SetDimensions(580.0f, 70.0f);
  daily_item* item = row->AddComponent<daily_item>();
  item->dailyitemnum = index;
  BuildWidgets(item, row->transform(), -270.0f);
  return item;
}
