#pragma once

#include <array>

#include "menus/MenuPanel.h"

namespace engine {
class Anchor;
class Label;
class Sprite;
class Widget;
}  // namespace engine

// The exchange panel ("UI/menuui/ChargeUI"), opened on a tab: 0 coins, 1 diamonds, 2 energy.
// The energy tab buys energy with diamonds (+1 for 1, +5 for 5), raises the cap by 10 at most
// three times (10, 20, 50 diamonds) and counts down to the next regenerated point.
class ChargeUI : public MenuPanel {
 public:
  engine::Ref<engine::GameObject> moneybtn;
  engine::Ref<engine::GameObject> diamondbtn;
  engine::Ref<engine::GameObject> energybtn;
  engine::Ref<engine::GameObject> closebtn;
  std::array<engine::Ref<engine::Sprite>, 3> selectfors;
  std::array<engine::Ref<engine::GameObject>, 3> chargeitemobj;
  int curitem = 0;
  // Named "energy" + index: 0 +1 energy, 1 +5 energy, 2 the cap raise.
  std::array<engine::Ref<engine::GameObject>, 3> energyitems;
  engine::Ref<engine::Label> energylabel;
  engine::Ref<engine::Label> timelabel;
  engine::Ref<engine::Sprite> scrollsp;
  engine::Ref<engine::Sprite> limittimesflag;
  bool isenergy = false;
  engine::Ref<engine::Widget> item3wi;
  engine::Ref<engine::Anchor> item1an;
  engine::Ref<engine::Anchor> item2an;
  engine::Ref<engine::Label> spendlimitlabel;
  std::array<int, 3> spendnum_limit{10, 20, 50};
  int pretime = -1;
  int curtime = 0;
  bool calenergy = false;
  // The coin and diamond pages' counts.
  engine::Ref<engine::Label> moneylabel;
  engine::Ref<engine::Label> diamondlabel;

  void Start() override;
  void Update() override;

  void enable(int num);
  void disable();
  void init_ui_info();
  void clickclose(engine::GameObject* clicked);
  // Shows tab num and lays out its page.
  void showselect(int num);
  // Redraws the energy page.
  void showenergynum();
  void showtimefun(int seconds);
  void clickmoneyitem(engine::GameObject* clicked);
  void clickdiamonditem(engine::GameObject* clicked);
  void clickenergyitem(engine::GameObject* clicked);
  void OnClickbuyenergyBtn(engine::GameObject* btn);
  void buyenergy(int index);

  // The panel's template.
  static engine::GameObject* Build();
};
