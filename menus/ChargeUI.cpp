/*
 * Runs a three-tab panel that shows the coin and diamond counts and sells energy for diamonds.
 * enable() shows the panel and init_ui_info() draws the chosen tab; later tab clicks go straight
 * to showselect(). A purchase runs from OnClickbuyenergyBtn() to buyenergy(), which takes the
 * diamonds first, then grants the item and redraws. Update() keeps the countdown going only while
 * isenergy (the energy tab is open) and calenergy (energy is below the cap) both hold. Build()
 * creates the hierarchy and fills the references the other methods use, so it has to run before
 * them.
 */
#include "menus/ChargeUI.h"

#include <algorithm>
#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/MyMath.h"
#include "menus/MenuBackController.h"
#include "menus/MenuUIController.h"
#include "menus/UplineUI.h"

using engine::GameObject;
using engine::Vector3;

void ChargeUI::Start() {
  BindClick(moneybtn.get(), this, &ChargeUI::clickmoneyitem);
  BindClick(diamondbtn.get(), this, &ChargeUI::clickdiamonditem);
  BindClick(energybtn.get(), this, &ChargeUI::clickenergyitem);
  BindClick(closebtn.get(), this, &ChargeUI::clickclose);
  // The three items share one handler, which tells them apart by object name.
  for (const auto& item : energyitems) BindClick(item.get(), this, &ChargeUI::OnClickbuyenergyBtn);
}

// num is a tab index from 0 to 2; any other value leaves every page and highlight off, because
// showselect() compares each index with it.
void ChargeUI::enable(int num) {
  Show(true);
  curitem = num;
  init_ui_info();
}

void ChargeUI::disable() {
  Show(false);
}

void ChargeUI::init_ui_info() {
  showselect(curitem);
  showenergynum();
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  // showenergynum() returns early without save data and would leave an old calenergy in place;
  // here it becomes false in that case, so Update() stays idle.
  calenergy = prefs && prefs->GetEnergyrota() < 1.0f;
  pretime = -1;
}

void ChargeUI::clickclose(GameObject* clicked) {
  ClickSound(clicked, AudioType::UI_BTN);
  // disable() only hides the panel, so the back stack is popped separately here. Code that calls
  // disable() directly has to deal with the back stack itself.
  disable();
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

// Switches on the highlight and page at index num, switches the other two off and refreshes both
// counts. Only the energy tab goes on to the layout below, which depends on how many cap raises
// were bought.
void ChargeUI::showselect(int num) {
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (selectfors[k]) selectfors[k]->enabled = i == num;
    if (chargeitemobj[k]) chargeitemobj[k]->SetActive(i == num);
  }
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (prefs) prefs->readBaseData();
  if (moneylabel && prefs) moneylabel->text = UplineUI::FormatN0(prefs->allmoney);
  if (diamondlabel && prefs) diamondlabel->text = UplineUI::FormatN0(prefs->alldiamond);
  if (num != 2) {
    // Stops the countdown in Update() while another tab is open. calenergy is left alone, so the
    // countdown resumes when the energy tab returns.
    isenergy = false;
    return;
  }
  isenergy = true;
  const int raises = prefs ? prefs->energylimittimes : 0;
  // Build() creates the anchors disabled, so they are switched on here, once the offset is set.
  auto place = [](engine::Anchor* anchor, float x) {
    if (!anchor) return;
    anchor->relativeOffset.x = x;
    anchor->enabled = true;
  };
  // Three raises are the limit, so the third item disappears and the other two move to the middle.
  // Offsets are fractions of the frame's width of 580: 0.165 is about 96 units either side of the
  // centre, while -0.33 is about -191, the first item's place in Build().
  if (raises > 2) {
    // The item is made transparent, not inactive. buyenergy() refuses index 2 after three raises,
    // so a click that still reaches it buys nothing.
    if (item3wi) item3wi->SetAlpha(0.0f);
    place(item1an.get(), -0.165f);
    place(item2an.get(), 0.165f);
  } else {
    if (item3wi) item3wi->SetAlpha(1.0f);
    place(item1an.get(), -0.33f);
    place(item2an.get(), 0.0f);
    // The sprite name carries the number of raises made: none gives "CZ_0_3", two give "CZ_2_3". A
    // negative count is drawn as 0.
    if (limittimesflag) limittimesflag->spriteName = "CZ_" + std::to_string(std::max(0, raises)) + "_3";
  }
}

// Redraws the count, the bar and the price of the next cap raise, and decides whether a countdown
// is needed. It doesn't touch the item layout, which belongs to showselect().
void ChargeUI::showenergynum() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  prefs->readBaseData();
  if (energylabel)
    energylabel->text = std::to_string(prefs->allenergy) + "/" + std::to_string(prefs->maxenergy);
  const float fill = prefs->GetEnergyrota();
  if (scrollsp) scrollsp->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  // Uses the unclamped ratio: at 1 or above the energy is full, so the countdown text is cleared
  // and Update() stops drawing it.
  calenergy = fill < 1.0f;
  if (!calenergy && timelabel) timelabel->text = "";
  // Forgets the last drawn second, so the next Update() writes the countdown again even if the
  // timer hasn't moved.
  pretime = -1;
  const int raises = prefs->energylimittimes;
  // The number of raises made is the index of the next price: after one raise the label shows 20.
  // At three there is no next price, and the check keeps the index inside the table.
  if (raises >= 0 && raises < 3 && spendlimitlabel)
    spendlimitlabel->text = std::to_string(spendnum_limit[static_cast<size_t>(raises)]);
}

// Polls the timer held by the upline bar, so both show the same seconds. The label is rewritten
// only when the value changes, not on every frame.
void ChargeUI::Update() {
  if (!isenergy || !calenergy) return;
  const MenuUIController* hub = MenuUIController::instance;
  if (!hub || !hub->uplineui) return;
  curtime = hub->uplineui->caltime;
  if (curtime == pretime) return;
  pretime = curtime;
  showtimefun(curtime);
}

// Checks the energy again, because it may have filled up since calenergy was set. In that case it
// clears the text and turns calenergy off, which ends the polling until showenergynum() or
// init_ui_info() turns it on again.
void ChargeUI::showtimefun(int seconds) {
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (prefs && prefs->GetEnergyrota() < 1.0f) {
    if (timelabel) timelabel->text = "Next Power : " + MyMath::TimeSet(static_cast<float>(seconds));
    return;
  }
  if (timelabel) timelabel->text = "";
  calenergy = false;
}

void ChargeUI::clickmoneyitem(GameObject* clicked) {
  ClickSound(clicked, AudioType::UI_BTN);
  showselect(0);
}

void ChargeUI::clickdiamonditem(GameObject* clicked) {
  ClickSound(clicked, AudioType::UI_BTN);
  showselect(1);
}

void ChargeUI::clickenergyitem(GameObject* clicked) {
  ClickSound(clicked, AudioType::UI_BTN);
  showselect(2);
}

void ChargeUI::OnClickbuyenergyBtn(GameObject* btn) {
  if (!btn) return;
  for (size_t i = 0; i < energyitems.size(); ++i) {
    // Has to match the names given in Build(), "energy0" to "energy2". An object with another name
    // is ignored.
    if (btn->name == "energy" + std::to_string(i)) {
      buyenergy(static_cast<int>(i));
      return;
    }
  }
}

// Sells item index: 0 and 1 add energy, 2 raises the cap. Nothing is granted unless DecDiamond()
// succeeds.
void ChargeUI::buyenergy(int index) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs || index < 0 || index > 2) return;
  prefs->readBaseData();
  const int raises = prefs->energylimittimes;
  // Has to come before the price lookup, since raises is used there as an index into the
  // three-entry spendnum_limit.
  if (index == 2 && (raises < 0 || raises >= 3)) return;
  // With one raise already made, index 2 costs spendnum_limit[1], which is 20 diamonds; indexes 0
  // and 1 cost a fixed 1 and 5.
  const int price = index == 0 ? 1 : index == 1 ? 5 : spendnum_limit[static_cast<size_t>(raises)];
  if (!prefs->DecDiamond(price, "energy")) {
    // When the diamonds can't be taken, the player is sent to the diamond tab, which tells how to
    // earn them.
    showselect(1);
    return;
  }
  if (index == 2) {
    prefs->SetMaxenergy(10, true);
    showenergynum();
    // A raise can change the layout as well as the numbers: showselect() redraws the raise
    // counter, or hides the item after the third raise. Plain energy purchases don't need this.
    showselect(2);
  } else {
    prefs->AddEnergy(index == 0 ? 1 : 5, true);
    showenergynum();
  }
  MenuUIController* hub = MenuUIController::instance;
  // The effect starts from the item that was bought, so it needs both the hub and the item.
  const GameObject* item = energyitems[static_cast<size_t>(index)].get();
  if (hub && item) hub->enable_effectui(item->transform()->position(), 2);
  Platform::zelkEvent_main(-2, index);
}

namespace {

using L = ResultLayout;

// A page that tells how coins or diamonds are earned: the icon, the count, the ways.
GameObject* EarnPage(GameObject* frame, const char* name, const char* icon, const std::string& what,
                     const std::string& ways, engine::Ref<engine::Label>& count) {
  GameObject* page = GameObject::Create(name, frame->transform());
  L::Picture("icon", page->transform(), icon, Vector3(0.0f, 40.0f, 0.0f), 72.0f, 72.0f);
  // Handed back through the reference so that showselect() can fill in the count; it stays empty
  // until then.
  count = L::Text("label", page->transform(), Vector3(0.0f, -20.0f, 0.0f), 400.0f, 30.0f, "");
  L::Text("label", page->transform(), Vector3(0.0f, -70.0f, 0.0f), 520.0f, 20.0f, what,
          engine::Color(0.85f, 0.9f, 1.0f, 1.0f));
  L::Text("label", page->transform(), Vector3(0.0f, -100.0f, 0.0f), 520.0f, 20.0f, ways,
          engine::Color(0.85f, 0.9f, 1.0f, 1.0f));
  return page;
}

}  // namespace

engine::GameObject* ChargeUI::Build() {
  GameObject* go = GameObject::Create("ChargeUI");
  go->AddComponent<engine::Panel>()->depth = 22;
  ChargeUI* panel = go->AddComponent<ChargeUI>();
  // A dim backdrop that keeps taps from the panels beneath.
  auto* shade = go->AddComponent<engine::Sprite>();
  shade->spriteName = "panel_dark";
  shade->SetDimensions(GlobalInf::screenRatioWidth, 480.0f);
  shade->color = engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
  engine::EventListener::Get(go)->onClick.Set([](GameObject*) {});

  GameObject* frame =
      L::Picture("frame", go->transform(), "panel", Vector3(0.0f, -40.0f, 0.0f), 580.0f, 330.0f)
          ->gameObject();
  // Tabs along the frame's top: the grey tab, its highlight and the caption.
  const char* names[] = {"moneybtn", "diamondbtn", "energybtn"};
  const char* captions[] = {"Coins", "Diamonds", "Energy"};
  for (size_t i = 0; i < 3; ++i) {
    // The tabs are centred at x = -170, 0 and 170.
    const Vector3 at(-170.0f + 170.0f * static_cast<float>(i), 135.0f, 0.0f);
    GameObject* tab =
        L::Picture(names[i], frame->transform(), "QH_biaoQianWeiXuanZhongHui", at, 150.0f, 42.0f)
            ->gameObject();
    panel->selectfors[i] =
        L::Picture("select", tab->transform(), "QH_biaoQianWeiXuanZhong", Vector3::zero(), 150.0f, 42.0f);
    L::Text("label", tab->transform(), Vector3::zero(), 144.0f, 22.0f, captions[i]);
  }
  // Looks the tabs up by the names given in the loop above. Each result is used directly, so a
  // name changed in one place has to be changed in the other.
  panel->moneybtn = frame->transform()->Find("moneybtn")->gameObject();
  panel->diamondbtn = frame->transform()->Find("diamondbtn")->gameObject();
  panel->energybtn = frame->transform()->Find("energybtn")->gameObject();
  GameObject* close =
      L::Picture("closebtn", frame->transform(), "circle", Vector3(282.0f, 158.0f, 0.0f), 44.0f, 44.0f)
          ->gameObject();
  close->GetComponent<engine::Sprite>()->color = engine::Color(0.75f, 0.2f, 0.2f, 1.0f);
  L::Picture("x", close->transform(), "close", Vector3::zero(), 28.0f, 28.0f);
  panel->closebtn = close;

  panel->chargeitemobj[0] =
      EarnPage(frame, "coinpage", "CZ_jinBi_02", "Coins buy fighters and upgrade weapons.",
               "Earn them in battles, boxes, tasks and daily rewards.", panel->moneylabel);
  panel->chargeitemobj[1] =
      EarnPage(frame, "diamondpage", "GY_zuanShi_01", "Diamonds buy energy, boxes and fighters.",
               "Earn them in challenges, achievements and daily rewards.", panel->diamondlabel);

  // The energy page: the energy bar with its count and countdown, then the three items.
  GameObject* page = GameObject::Create("energypage", frame->transform());
  panel->chargeitemobj[2] = page;
  L::Picture("icon", page->transform(), "CZ_0_3", Vector3(-175.0f, 80.0f, 0.0f), 40.0f, 40.0f);
  L::Picture("barbg", page->transform(), "bar_bg", Vector3(20.0f, 80.0f, 0.0f), 340.0f, 26.0f);
  GameObject* fill =
      L::Picture("barfill", page->transform(), "bar_fill_yellow", Vector3(20.0f, 80.0f, 0.0f), 336.0f, 22.0f)
          ->gameObject();
  // showenergynum() sets this sprite's fillAmount to show the share of energy.
  panel->scrollsp = fill->GetComponent<engine::Sprite>();
  panel->energylabel = L::Text("label", page->transform(), Vector3(20.0f, 80.0f, 0.0f), 200.0f, 20.0f, "");
  panel->timelabel = L::Text("label", page->transform(), Vector3(20.0f, 45.0f, 0.0f), 400.0f, 20.0f, "",
                             engine::Color(1.0f, 0.9f, 0.5f, 1.0f));
  const char* titles[] = {"+1 Energy", "+5 Energy", "Energy cap +10"};
  // The third price stays empty here because it changes with each raise; showenergynum() writes
  // it.
  const char* prices[] = {"1", "5", ""};
  for (size_t i = 0; i < 3; ++i) {
    // OnClickbuyenergyBtn() finds the item by this name, so the index in it has to be the item's
    // place in energyitems.
    const std::string name = "energy" + std::to_string(i);
    const Vector3 at(-191.0f + 191.0f * static_cast<float>(i), -75.0f, 0.0f);
    GameObject* item =
        L::Picture(name.c_str(), page->transform(), "JS_wenZiKuangA_TZ", at, 170.0f, 150.0f)->gameObject();
    panel->energyitems[i] = item;
    L::Text("label", item->transform(), Vector3(0.0f, 50.0f, 0.0f), 164.0f, 19.0f, titles[i]);
    GameObject* icon =
        L::Picture("icon", item->transform(), "CZ_0_3", Vector3(0.0f, 8.0f, 0.0f), 48.0f, 48.0f)
            ->gameObject();
    GameObject* buy =
        L::Picture("price", item->transform(), "button", Vector3(0.0f, -45.0f, 0.0f), 120.0f, 40.0f)
            ->gameObject();
    L::Picture("gem", buy->transform(), "GY_zuanShi_01", Vector3(-24.0f, 0.0f, 0.0f), 26.0f, 26.0f);
    engine::Label* price = L::Text("label", buy->transform(), Vector3(14.0f, 0.0f, 0.0f), 60.0f, 20.0f,
                                   prices[i], engine::Color(0.15f, 0.1f, 0.05f, 1.0f));
    // The cap item keeps its fixed place and gets no anchor. Its icon, price and background are
    // kept because they change with the raises made.
    if (i == 2) {
      panel->limittimesflag = icon->GetComponent<engine::Sprite>();
      panel->spendlimitlabel = price;
      panel->item3wi = item->GetComponent<engine::Sprite>();
      continue;
    }
    // The two energy items are placed across the frame by anchors.
    auto* anchor = item->AddComponent<engine::Anchor>();
    anchor->container = frame->GetComponent<engine::Sprite>();
    // The height is -75 units written as a fraction of the frame's height of 330, which matches
    // the third item's row.
    anchor->relativeOffset = {i == 0 ? -0.33f : 0.0f, -75.0f / 330.0f};
    anchor->enabled = false;
    (i == 0 ? panel->item1an : panel->item2an) = anchor;
  }
  go->SetActive(false);
  return go;
}
