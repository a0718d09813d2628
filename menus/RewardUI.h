#pragma once

#include <array>

#include "menus/MenuPanel.h"

namespace engine {
class EventListener;
class Sprite;
}  // namespace engine

class AchievementUI;
class BoxUI;
class DailyUI;

// The reward panel ("UI/menuui/rewardUI"): tab 0 boxes, 1 achievements, 2 daily tasks. The
// root is `uiobj`.
class RewardUI : public MenuPanel {
 public:
  engine::Ref<engine::EventListener> boxbtn;
  engine::Ref<engine::EventListener> achievementbtn;
  engine::Ref<engine::EventListener> dailybtn;
  engine::Ref<engine::EventListener> closebtn;
  // The tabs' highlights and pages.
  std::array<engine::Ref<engine::Sprite>, 3> selectflag;
  std::array<engine::Ref<engine::GameObject>, 3> itemobj;
  engine::Ref<AchievementUI> achiui;
  engine::Ref<DailyUI> dailyui;
  engine::Ref<BoxUI> boxui;
  // New-reward dots of the achievement and daily tabs.
  engine::Ref<engine::GameObject> achihint;
  engine::Ref<engine::GameObject> dailyhint;
  // The tab shown, -1 none.
  int curshowitem = -1;

  void Start() override;
  // Opens on tab shownum (1 achievements; anything else boxes).
  void enable(int shownum);
  void disable();
  void init_ui_info(int shownum);
  void show_select_item(int i);
  // Lights the dots of the tabs with something to claim; true when either is lit. No caller.
  bool GetHintinfo();
  void OnClickboxBtn(engine::GameObject* clicked);
  void OnClickachiBtn(engine::GameObject* clicked);
  void OnClickdailyBtn(engine::GameObject* clicked);
  void OnClickcloseBtn(engine::GameObject* clicked);

  // The panel's template.
  static engine::GameObject* Build();
};
