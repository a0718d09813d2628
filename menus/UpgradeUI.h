#pragma once

#include <array>

#include "menus/MenuPanel.h"

namespace engine {
class EventListener;
class Sprite;
}  // namespace engine
class WeaponItem;

// The weapon shop ("UI/menuui/upgradeUI") of one fighter: five tabs, one per equipment kind
// (armour, machine gun, multiple-target missile, long-range missile, missile lure).
class UpgradeUI : public MenuPanel {
 public:
  static constexpr int kTabs = 5;

  engine::Ref<engine::EventListener> armourbtn;
  engine::Ref<engine::EventListener> machinebtn;
  engine::Ref<engine::EventListener> multiplemissilebtn;
  engine::Ref<engine::EventListener> longmissilebtn;
  engine::Ref<engine::EventListener> missilelurebtn;
  std::array<engine::Ref<engine::Sprite>, kTabs> btnitemflag;
  std::array<engine::Ref<engine::Sprite>, kTabs> btnsprite;
  std::array<engine::Ref<engine::Label>, kTabs> weaponname;
  std::array<engine::Ref<engine::GameObject>, kTabs> itemobj;
  std::array<engine::Ref<WeaponItem>, kTabs> weaponitem;
  int CurPlane = 0;
  int curitemnum = -1;

  void Start() override;

  void enable(int planeindex);
  void disable();
  void init_ui_info(int planeindex);
  void change_item(int itemnum);
  void clickarmour(engine::GameObject* clicked);
  void clickmachine(engine::GameObject* clicked);
  void clickmultiple(engine::GameObject* clicked);
  void clicklong(engine::GameObject* clicked);
  void clickmissilelure(engine::GameObject* clicked);
  // The panel's template: the tabs and their pages.
  static engine::GameObject* Build();

 private:
  void clicktab(engine::GameObject* clicked, int tab);
};
