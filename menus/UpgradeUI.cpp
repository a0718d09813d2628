/*
 * Runs a five-tab shop page for one plane, where the tab number 0 to 4 ties everything together:
 * it indexes the tab sprites, names, marks and pages alike. enable records the plane, refreshes
 * the pages and ends by selecting tab 0; clicks reach change_item through clicktab. curitemnum
 * holds the open tab and is -1 while none is chosen. Build makes the tabs and pages with nothing
 * selected, so the first enable decides what shows.
 */
#include "menus/UpgradeUI.h"

#include "CommonBase/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "menus/WeaponItem.h"

using engine::GameObject;

void UpgradeUI::Start() {
  const std::array<engine::EventListener*, kTabs> tabs = {armourbtn.get(), machinebtn.get(),
                                                          multiplemissilebtn.get(), longmissilebtn.get(),
                                                          missilelurebtn.get()};
  // The handlers stand in the same order as `tabs`, and each lambda copies its own member pointer,
  // so it doesn't depend on this local array after Start returns.
  void (UpgradeUI::*handlers[kTabs])(GameObject*) = {&UpgradeUI::clickarmour, &UpgradeUI::clickmachine,
                                                     &UpgradeUI::clickmultiple, &UpgradeUI::clicklong,
                                                     &UpgradeUI::clickmissilelure};
  for (int k = 0; k < kTabs; ++k)
    if (tabs[k]) tabs[k]->onClick.Set(this, [this, h = handlers[k]](GameObject* c) { (this->*h)(c); });
}

void UpgradeUI::enable(int planeindex) {
  Show(true);
  CurPlane = planeindex;
  init_ui_info(planeindex);
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void UpgradeUI::disable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
  // Clearing the open tab matters for the next enable: change_item ignores the tab already open,
  // so with 0 left here the call for tab 0 would do nothing and the page's scroll wouldn't be
  // reset.
  curitemnum = -1;
  Show(false);
}

void UpgradeUI::init_ui_info(int planeindex) {
  const MenuDataController* data = MenuDataController::instance;
  const plane_buy* plane = data && planeindex >= 0 && static_cast<size_t>(planeindex) < data->PlaneData.size()
                               ? &data->PlaneData[static_cast<size_t>(planeindex)]
                               : nullptr;
  // An unknown plane counts as having no weapons, which greys all five tabs.
  const int weapons = plane ? plane->weapons : 0;
  for (int k = 0; k < kTabs; ++k) {
    if (WeaponItem* item = weaponitem[k].get()) {
      item->CurPlane = planeindex;
      item->init_ui_info();
    }
    // Tabs are greyed from the plane's weapon count on: with 3 weapons, tabs 0 to 2 look normal, 3
    // and 4 grey. Only the look changes; a grey tab can still be opened.
    const bool grey = k + 1 > weapons;
    if (btnsprite[k])
      btnsprite[k]->spriteName = grey ? "QH_biaoQianWeiXuanZhongHui" : "QH_biaoQianWeiXuanZhong";
    if (weaponname[k])
      weaponname[k]->color = grey ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white();
  }
  change_item(0);
}

void UpgradeUI::change_item(int itemnum) {
  if (itemnum == curitemnum || itemnum < 0 || itemnum >= kTabs) return;
  curitemnum = itemnum;
  for (int k = 0; k < kTabs; ++k) {
    if (btnitemflag[k]) btnitemflag[k]->enabled = k == itemnum;
    if (itemobj[k]) itemobj[k]->SetActive(k == itemnum);
  }
  // Runs after the loop, when the chosen page is already active.
  if (weaponitem[itemnum]) weaponitem[itemnum]->resetScroll();
}

void UpgradeUI::clicktab(GameObject* clicked, int tab) {
  // A call without a clicked object switches the tab silently.
  if (clicked && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  change_item(tab);
}

void UpgradeUI::clickarmour(GameObject* clicked) {
  clicktab(clicked, 0);
}

void UpgradeUI::clickmachine(GameObject* clicked) {
  clicktab(clicked, 1);
}

void UpgradeUI::clickmultiple(GameObject* clicked) {
  clicktab(clicked, 2);
}

void UpgradeUI::clicklong(GameObject* clicked) {
  clicktab(clicked, 3);
}

void UpgradeUI::clickmissilelure(GameObject* clicked) {
  clicktab(clicked, 4);
}

engine::GameObject* UpgradeUI::Build() {
  UpgradeUI* panel = Shell<UpgradeUI>("upgradeUI", "Weapon shop", 12);
  GameObject* go = panel->gameObject();
  // The tabs name the screen; the top bar holds the top edge.
  if (panel->titlelabel) panel->titlelabel->gameObject()->SetActive(false);
  // These tables, and `listeners` below, share the tab order. Moving an entry in one alone would
  // put a name or a page under the wrong button.
  static constexpr weapontype kKinds[kTabs] = {weapontype::armour, weapontype::gun, weapontype::multiple,
                                               weapontype::longrange, weapontype::miss};
  static constexpr const char* kNames[kTabs] = {"Armour", "Machine Gun", "Multi Missile", "Long Missile",
                                                "Missile Lure"};
  engine::Ref<engine::EventListener>* listeners[kTabs] = {&panel->armourbtn, &panel->machinebtn,
                                                          &panel->multiplemissilebtn, &panel->longmissilebtn,
                                                          &panel->missilelurebtn};
  for (int k = 0; k < kTabs; ++k) {
    // Spaces the tabs 122 units apart around the middle, from -244 to 244; at 116 wide they leave
    // gaps of 6.
    const float x = -244.0f + 122.0f * static_cast<float>(k);
    GameObject* tab = GameObject::Create("tab" + std::to_string(k), go->transform());
    tab->transform()->SetLocalPosition({x, 140.0f, 0.0f});
    auto* face = tab->AddComponent<engine::Sprite>();
    face->spriteName = "QH_biaoQianWeiXuanZhong";
    face->SetDimensions(116.0f, 40.0f);
    face->depth = 2;
    panel->btnsprite[k] = face;
    *listeners[k] = engine::EventListener::Get(tab);
    GameObject* mark = GameObject::Create("selected", tab->transform());
    mark->transform()->SetLocalPosition({0.0f, -24.0f, 0.0f});
    auto* flag = mark->AddComponent<engine::Sprite>();
    flag->spriteName = "bar_fill_yellow";
    flag->SetDimensions(104.0f, 7.0f);
    flag->depth = 3;
    flag->enabled = false;
    panel->btnitemflag[k] = flag;
    GameObject* text = GameObject::Create("name", tab->transform());
    auto* label = text->AddComponent<engine::Label>();
    label->text = kNames[k];
    label->fontSize = 16.0f;
    label->alignment = engine::TextAlignment::Center;
    label->SetDimensions(112.0f, 22.0f);
    label->depth = 3;
    panel->weaponname[k] = label;
    WeaponItem* item = WeaponItem::Build(go->transform(), kKinds[k]);
    item->gameObject()->SetActive(false);
    panel->itemobj[k] = item->gameObject();
    panel->weaponitem[k] = item;
  }
  return go;
}
