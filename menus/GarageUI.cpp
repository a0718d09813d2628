/*
 * Runs the hangar screen: a scrolling list of ten fighters, the details of the selected one, its
 * purchase and a drag view of its model. Build creates the widgets, Start connects the buttons,
 * and enable settles the selection and fills the screen. planeinfo_show is the centre: it copies
 * the fighter's stored and fixed data into curplanedata and planebuydata, which the purchase
 * handlers read, so it must run again after a change. curselect ties list, model and bars
 * together, while isshowconform and the back controller's state decide which taps count.
 */
#include "menus/GarageUI.h"

#include <algorithm>
#include <cmath>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/JikuCamera.h"
#include "menus/ListScroll.h"
#include "menus/MainUI.h"
#include "menus/MenuBackController.h"
#include "menus/MenuUIController.h"
#include "menus/UplineUI.h"

using engine::GameObject;
using engine::Vector3;

namespace {

void Sound(AudioType type) {
  if (AudioController::instance) AudioController::instance->play(type, 0.0f);
}

// Without a back controller the screen counts as the plain hangar, so the tests for the purchase
// dialog and the drag view both fail.
MenuUIState CurState() {
  return MenuBackController::instance ? MenuBackController::instance->curstate : MenuUIState::garageui;
}

void Enter(MenuUIState state) {
  if (MenuBackController::instance) MenuBackController::instance->ChangeMenuUIstate(state);
}

void Pop() {
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

// The hint toasts of the hangar.
constexpr int kRankToast = 0;
constexpr int kWeaponToast = 6;

void Toast(int id, const std::string& text) {
  if (MenuUIController::instance) MenuUIController::instance->enable_hitinfoui(id, text);
}

UplineUI* TopBar() {
  return MenuUIController::instance ? MenuUIController::instance->uplineui.get() : nullptr;
}

// Hides by alpha only: the object stays active and keeps its listeners. That is why the buy,
// confirm, close and back handlers test the state themselves instead of relying on being
// invisible.
void Opacity(engine::Widget* w, bool shown) {
  if (w) w->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace

// The cast cuts the fraction off: a stored 101 becomes 363.6 and shows as 363. The index is not
// checked here; planeinfo_show passes one it has already tested.
int GarageUI::ShownSpeed(int i) {
  return static_cast<int>(static_cast<float>(speed[static_cast<size_t>(i)]) * 3.6f);
}

// The member pointer lets one small lambda connect all the click handlers, and a listener that was
// not built is skipped.
void GarageUI::Start() {
  auto set = [this](engine::Ref<engine::EventListener>& l, void (GarageUI::*fn)(GameObject*), bool add) {
    if (!l) return;
    auto handler = [this, fn](GameObject* go) { (this->*fn)(go); };
    if (add)
      l->onClick.Add(this, handler);
    else
      l->onClick.Set(this, handler);
  };
  // The list items share one handler, which tells them apart by object name.
  for (engine::Ref<engine::EventListener>& b : planebtn) set(b, &GarageUI::OnClickPlaneBtn, true);
  set(upgradebtn, &GarageUI::OnClickupgradeBtn, true);
  set(rankbtn, &GarageUI::OnClickjunxianBtn, false);
  set(lastbtn, &GarageUI::OnClicklastBtn, false);
  set(nextbtn, &GarageUI::OnClicknextBtn, false);
  set(buybtn, &GarageUI::OnClickBuyBtn, false);
  set(buyokbtn, &GarageUI::OnClickBuyOKbtn, false);
  set(closebtn, &GarageUI::OnClickclosebtn, false);
  set(backshowbtn, &GarageUI::backshowarea, false);
  set(piecebtn, &GarageUI::OnClickpiecebtn, false);
  set(needrankbtn, &GarageUI::OnClikneedrankbtn, false);
  for (engine::Ref<engine::EventListener>& b : weaponbtn) set(b, &GarageUI::OnClickweaponBtn, false);
  if (showArea)
    showArea->onDrag.Set(this, [this](GameObject* go, engine::Vector2 d) { OnDragshowarea(go, d); });
}

// Advances two animations: the list glide, whose fields OnClicklastBtn and OnClicknextBtn fill in,
// and the four stat bars that planeinfo_show starts.
void GarageUI::Update() {
  const float dt = engine::Time::deltaTime;
  ListScroll::Step(planescroll.get(), planescrollview.get(), scrollmoveflag, starttime, intaltime, scrollrate,
                   endval, scrollstep);
  // disable can set curselect to -1, and the stat tables are indexed with it, so the range is
  // tested before the cast to size_t.
  if (showinfoscroll && curselect >= 0 && curselect < 10) {
    time_showinfo += dt;
    const size_t i = static_cast<size_t>(curselect);
    // The order here is the order of the rows in Build: health, speed, steering, handling.
    const std::array<float, 4> want = {hpscroll[i], speedscroll[i], steeringscroll[i], handingscroll[i]};
    for (size_t k = 0; k < scrollsp.size(); ++k) {
      if (!scrollsp[k]) continue;
      const float f = scrollsp[k]->fillAmount;
      // Moves each bar by a share of what is left. At 0.02 s a frame the share is 0.1, so after
      // one second about half a percent of the gap remains and the animation can stop. Clamp01
      // prevents overshoot on frames longer than 0.2 s.
      scrollsp[k]->fillAmount = f + (want[k] - f) * engine::Mathf::Clamp01(5.0f * dt);
    }
    if (time_showinfo > 1.0f) showinfoscroll = false;
  }
}

// num counts only while nothing is selected. After disable(0) with fighter 5 selected, enable(3)
// still shows fighter 5; after disable(1) it shows fighter 3. A num outside 0 to 9 falls back to
// the first fighter. curselect has to be settled first because the calls below all build on it.
void GarageUI::enable(int num) {
  Show(true);
  if (curselect == -1) curselect = num >= 0 && num < 10 ? num : 0;
  planeinfo_show(curselect);
  MarkSelected(curselect);
  init_ui_info();
}

// A non-zero isreset forgets the selection, so the next enable takes its argument. The model is
// destroyed separately because it hangs under the camera's postra and not under this panel; hiding
// the panel would leave it standing.
void GarageUI::disable(int isreset) {
  if (isreset != 0) curselect = -1;
  Show(false);
  if (planeobj) engine::Object::Destroy(planeobj.get());
  planeobj = nullptr;
}

// Refreshes what depends on the player and not on the selected fighter. Without stored preferences
// only the rank row is updated.
void GarageUI::init_ui_info() {
  personinfo_show();
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  // initscroll reads the lock flags from DS_Plane, so the store data is loaded before it.
  prefs->readStoreData();
  initscroll();
  const bool two[2] = {prefs->getmultipleisunlock(), prefs->getmissisunlock()};
  for (size_t k = 0; k < twoweaponflag.size(); ++k) {
    if (!twoweaponflag[k]) continue;
    // Only the colour changes, white for unlocked and black for locked. The alpha must survive,
    // because planeinfo_show has already used it on these same sprites to show or hide the slot.
    const float a = twoweaponflag[k]->color.a;
    twoweaponflag[k]->color =
        two[k] ? engine::Color(1.0f, 1.0f, 1.0f, a) : engine::Color(0.0f, 0.0f, 0.0f, a);
  }
  show_hintflag(curexpdata.level);
  prefs->readBaseData();
  if (prefs->menufirst == 2 && MenuUIController::instance) MenuUIController::instance->enable_guideui(0);
}

void GarageUI::personinfo_show() {
  MainUI::ShowRank(currankflag.get(), currankname.get(), curexpdata);
}

// Fills the list items from the fixed data and sets their padlocks from the stored data. Each loop
// stops at the shorter of its two lists, and either source may be absent.
void GarageUI::initscroll() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  for (size_t i = 0; i < planebtn.size() && data && i < data->PlaneData.size(); ++i) {
    if (!planebtn[i]) continue;
    engine::Transform* item = planebtn[i]->transform();
    if (engine::Transform* n = item->Find("name"))
      n->GetComponent<engine::Label>()->text = data->PlaneData[i].name;
    if (engine::Transform* n = item->Find("tier"))
      n->GetComponent<engine::Label>()->text = "Tier " + std::to_string(data->PlaneData[i].level);
  }
  for (size_t i = 0; i < planelock.size() && prefs && i < prefs->DS_Plane.size(); ++i)
    if (planelock[i]) planelock[i]->gameObject()->SetActive(prefs->DS_Plane[i].islock == 1);
  // Scrolls the selection into view, with two items above it where possible: index 2 gives 0,
  // index 5 gives about 0.43 and index 9 gives 1.
  if (planescroll) planescroll->SetValue(static_cast<float>(curselect - 2) / 7.0f);
}

// A dot shows when the player's rank reaches the fighter's unlock level and its stored hint is
// still 1. Missing data switches the dots off. The result tells whether at least one dot is
// showing.
bool GarageUI::show_hintflag(int ranklevel) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  bool any = false;
  for (size_t i = 0; i < hintflags.size(); ++i) {
    bool shown = false;
    if (prefs && data && i < data->PlaneData.size() && i < prefs->planehint.size())
      shown = ranklevel >= data->PlaneData[i].unlocklevel && prefs->planehint[i] == 1;
    if (hintflags[i]) hintflags[i]->SetActive(shown);
    any = any || shown;
  }
  return any;
}

// Shows one fighter in the right column and on the model stand. An index outside either data list
// changes nothing, so the previous fighter stays on view. It does not touch curselect; callers
// keep the two in step.
void GarageUI::planeinfo_show(int planeindex) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  if (!prefs || !data || planeindex < 0 || planeindex >= static_cast<int>(data->PlaneData.size()) ||
      planeindex >= static_cast<int>(prefs->DS_Plane.size()))
    return;
  const size_t i = static_cast<size_t>(planeindex);
  // Read again on each call so that a lock just removed by a purchase shows up here.
  prefs->readStoreData();
  curplanedata = prefs->DS_Plane[i];
  planebuydata = data->PlaneData[i];
  if (planenamelabel) planenamelabel->text = planebuydata.name;

  // The old model goes first; otherwise two models would share the stand.
  if (planeobj) engine::Object::Destroy(planeobj.get());
  planeobj = nullptr;
  if (i < planemodel.size() && i < PlanePos.size()) {
    engine::Transform* table = MenuUIController::instance && MenuUIController::instance->jikucam
                                   ? MenuUIController::instance->jikucam->postra.get()
                                   : nullptr;
    planeobj = engine::Instantiate(planemodel[i], table);
    if (planeobj) {
      // The stored position and rotation are set after parenting and through the world setters, so
      // they do not depend on where the stand is.
      planeobj->transform()->SetPosition(PlanePos[i].pos);
      planeobj->transform()->SetRotation(engine::Quaternion::Euler(PlanePos[i].rot));
    }
  }

  // The buy group and the upgrade group occupy the same spot, so each branch must hide one and
  // show the other.
  if (curplanedata.islock != 0) {
    Opacity(buywi.get(), true);
    Opacity(upgradewi.get(), false);
    // The rank changes only the look of the button here. The purchase itself is refused in
    // OnClickBuyBtn.
    const bool ranked = RankLevel() >= planebuydata.unlocklevel;
    if (buybtnflag) buybtnflag->spriteName = ranked ? "JS_anNiu" : "JS_anNiuHui";
    if (lockflag) lockflag->SetActive(!ranked);
    // Writes icon and amount to both places at once, the column and the confirmation dialog, so
    // OnClickBuyBtn has only the title left to fill in.
    auto price = [this](const std::string& sprite, float w, float h, const std::string& text) {
      for (engine::Ref<engine::Sprite>& f : buyflag)
        if (f) {
          f->spriteName = sprite;
          f->SetDimensions(w, h);
        }
      for (engine::Ref<engine::Label>& l : buynumlabel)
        if (l) l->text = text;
    };
    // Type 2 is paid with pieces, 1 with coins and 0 with diamonds. OnClickBuyOKbtn switches on
    // the same values, so a new type needs a case in both.
    switch (planebuydata.unlocktype) {
      case 2:
        if (const PieceData* p = data->Getpiece(planebuydata.id)) {
          // Kept in the member because the purchase and the piece pop-up use it later.
          curpiece = *p;
          prefs->readpiece();
          // A piece id outside the stored list counts as none owned. Owning 3 where 10 are needed
          // shows as 3/10.
          const int owned = curpiece.id >= 0 && curpiece.id < static_cast<int>(prefs->piecenum.size())
                                ? prefs->piecenum[static_cast<size_t>(curpiece.id)]
                                : 0;
          price("GY_SP_" + std::to_string(curpiece.id), 36.0f, 33.0f,
                std::to_string(owned) + "/" + std::to_string(planebuydata.unlocknum));
        }
        break;
      case 1:
        price("CZ_jinBi_02", 32.0f, 25.0f, std::to_string(planebuydata.unlocknum));
        break;
      case 0:
        price("GY_zuanShi_01", 32.0f, 24.0f, std::to_string(planebuydata.unlocknum));
        break;
      default:
        break;
    }
  } else {
    Opacity(buywi.get(), false);
    Opacity(upgradewi.get(), true);
  }

  if (valuelabel[0]) valuelabel[0]->text = std::to_string(planebuydata.hp);
  if (valuelabel[1]) valuelabel[1]->text = std::to_string(ShownSpeed(planeindex));
  if (valuelabel[2]) valuelabel[2]->text = std::to_string(steer[i]);
  if (valuelabel[3]) valuelabel[3]->text = std::to_string(handing[i]);
  // Restarts the bar animation. The fill amounts are left as they are, so the bars slide from the
  // previous fighter's values to the new ones.
  showinfoscroll = true;
  time_showinfo = 0.0f;
  // The slot count shows the first icons: with 3 weapons, icons 0 to 2 are visible and 3 and 4 are
  // hidden.
  for (int k = 0; k < static_cast<int>(weaponflags.size()); ++k)
    Opacity(weaponflags[static_cast<size_t>(k)].get(), k < planebuydata.weapons);

  if (needrankflag) {
    const int lv = planebuydata.unlocklevel;
    // An unlock level of -1 is shown as the first rank.
    if (lv == -1) {
      needrankflag->spriteName = "1." + prefs->getplayername(0);
      needrankflag->SetDimensions(30.0f, 33.0f);
    } else {
      // Levels count from 1 and names from 0, so level 7 uses name 6. The sprite name joins both
      // as level, dot and name. From level 15 on the icon is drawn wider.
      needrankflag->spriteName = std::to_string(lv) + "." + prefs->getplayername(lv - 1);
      if (lv < 15)
        needrankflag->SetDimensions(30.0f, 33.0f);
      else
        needrankflag->SetDimensions(40.0f, 34.0f);
    }
  }
  show_star();
}

void GarageUI::show_star() {
  MainUI::ShowStars(forstars, planebuydata.star);
}

// One marker serves the whole list: it is moved under the selected item and centred there, so it
// scrolls along with it. A missing item leaves it where it was.
void GarageUI::MarkSelected(int index) {
  if (!selecttra || index < 0 || index >= static_cast<int>(planebtn.size()) ||
      !planebtn[static_cast<size_t>(index)])
    return;
  selecttra->SetParent(planebtn[static_cast<size_t>(index)]->transform(), false);
  selecttra->SetLocalPosition(Vector3::zero());
}

// Finds the index by comparing names with the item0 to item9 that Build gives out; renaming the
// items there would make taps do nothing.
void GarageUI::OnClickPlaneBtn(GameObject* clicked) {
  if (!clicked) return;
  for (int i = 0; i < static_cast<int>(planebtn.size()); ++i)
    if (clicked->name == "item" + std::to_string(i)) clickplaneitem(i);
}

// Tapping the selected fighter again is ignored, which avoids a needless rebuild of the model and
// a restart of the bars.
void GarageUI::clickplaneitem(int index) {
  if (index == curselect) return;
  Sound(AudioType::UI_BTN);
  MarkSelected(index);
  curselect = index;
  planeinfo_show(index);
  // The hint is marked as seen only if its dot was showing. Looking at a fighter whose rank is not
  // reached yet keeps the hint for later.
  if (index >= 0 && index < static_cast<int>(hintflags.size()) && hintflags[static_cast<size_t>(index)] &&
      hintflags[static_cast<size_t>(index)]->activeSelf()) {
    hintflags[static_cast<size_t>(index)]->SetActive(false);
    if (MenuPlayerprefs::instance) MenuPlayerprefs::instance->set_planehint(index);
  }
}

// Sets up a glide for Update towards the start of the list, normally 0.2 in 0.5 s. Closer to the
// end the time shrinks with the distance so that the rate stays 0.4: from 0.1 it runs 0.25 s and
// ends at 0. Taps during a glide are ignored, since they would overwrite its start and target.
void GarageUI::OnClicklastBtn(GameObject*) {
  if (scrollmoveflag || !planescroll || planescroll->value() == 0.0f) return;
  const float value = planescroll->value();
  scrollmoveflag = true;
  starttime = engine::Time::time;
  intaltime = 0.5f;
  scrollrate = -0.4f;
  endval = value - 0.2f;
  if (value < 0.2f) {
    endval = 0.0f;
    intaltime = value / 0.2f * 0.5f;
  }
  Sound(AudioType::UI_BTN1);
}

void GarageUI::OnClicknextBtn(GameObject*) {
  if (scrollmoveflag || !planescroll || planescroll->value() == 1.0f) return;
  const float value = planescroll->value();
  scrollmoveflag = true;
  starttime = engine::Time::time;
  intaltime = 0.5f;
  scrollrate = 0.4f;
  endval = value + 0.2f;
  if (1.0f - value < 0.2f) {
    endval = 1.0f;
    intaltime = (1.0f - value) / 0.2f * 0.5f;
  }
  Sound(AudioType::UI_BTN1);
}

// Called by the scroll bar on each change. An arrow fades out within 0.01 of its end, so a value
// that stops just short still counts as the end.
void GarageUI::ChangeScroll() {
  if (!planescroll) return;
  const float v = planescroll->value();
  Opacity(lastwi.get(), v >= 0.01f);
  Opacity(nextwi.get(), v <= 0.99f);
}

int GarageUI::RankLevel() {
  return MenuPlayerprefs::instance ? MenuPlayerprefs::instance->GetExp().level : 0;
}

// Opens the confirmation and takes no payment yet. An owned fighter is ignored; too low a rank
// gives a toast with the required rank's name, which is looked up one below the level because
// names count from 0.
void GarageUI::OnClickBuyBtn(GameObject*) {
  if (curplanedata.islock == 0) return;
  if (RankLevel() < planebuydata.unlocklevel) {
    Sound(AudioType::UI_pophit);
    if (MenuPlayerprefs::instance)
      Toast(kRankToast, MenuPlayerprefs::instance->getplayername(planebuydata.unlocklevel - 1));
    return;
  }
  Sound(AudioType::UI_BTN);
  isshowconform = true;
  if (confirmlabel) confirmlabel->text = "Buy the " + planebuydata.name + "?";
  Opacity(confirmwi.get(), true);
  ResultLayout::PlayPop(confirmanima.get(), true);
  // Gives the dialog its own menu state, which AfterPurchase and confirmClose look for before they
  // go back.
  Enter(MenuUIState::confirm_buyplane);
}

// Leaves the menu state alone; going back is up to the caller.
void GarageUI::HideConfirm() {
  isshowconform = false;
  Opacity(confirmwi.get(), false);
}

// planeinfo_show refreshes the right column but not the list, so the item's padlock is switched
// off here. It also reloads curplanedata, from which the handlers learn that the fighter is owned.
void GarageUI::AfterPurchase() {
  if (curselect >= 0 && curselect < static_cast<int>(planelock.size()) &&
      planelock[static_cast<size_t>(curselect)])
    planelock[static_cast<size_t>(curselect)]->gameObject()->SetActive(false);
  planeinfo_show(curselect);
  // A close that is still waiting must not fire after the purchase has already closed the dialog.
  CancelInvoke("confirmClose");
  if (CurState() == MenuUIState::confirm_buyplane) Pop();
  HideConfirm();
}

// Payment comes before the unlock: only when the deduction succeeds is the lock removed and saved.
// If it fails, nothing is unlocked, the dialog hides and a screen for getting the missing pieces,
// coins or diamonds opens instead.
void GarageUI::OnClickBuyOKbtn(GameObject*) {
  // The dialog answers once: a second tap while it closes buys nothing more.
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  MenuUIController* hub = MenuUIController::instance;
  if (!isshowconform || !prefs || curplanedata.islock == 0) return;
  switch (planebuydata.unlocktype) {
    case 2:
      if (!prefs->DecPiece(curpiece.id, planebuydata.unlocknum)) {
        Sound(AudioType::UI_pophit);
        HideConfirm();
        if (hub) hub->enable_getpieceui(curpiece);
        return;
      }
      Sound(AudioType::UI_BUY);
      prefs->save_plane_lock(curselect);
      prefs->savepieceflag(curpiece.id);
      break;
    case 1:
    case 0: {
      // Coins and diamonds differ only in the purse and in the charge page, 0 for coins and 1 for
      // diamonds.
      const bool coins = planebuydata.unlocktype == 1;
      const bool paid = coins ? prefs->DecMoney(planebuydata.unlocknum, "plane")
                              : prefs->DecDiamond(planebuydata.unlocknum, "plane");
      if (!paid) {
        Sound(AudioType::UI_BTN1);
        HideConfirm();
        if (hub) hub->enable_chargeui(coins ? 0 : 1);
        return;
      }
      Sound(AudioType::UI_BUY);
      prefs->save_plane_lock(curselect);
      break;
    }
    // An unlock type without a price here closes the dialog and buys nothing.
    default:
      confirmClose();
      return;
  }
  AfterPurchase();
}

// The flag drops at once, so neither button reacts while the closing clip runs. The rest waits in
// confirmClose for the length PlayPop returns; hiding right away would cut the clip off.
void GarageUI::OnClickclosebtn(GameObject*) {
  if (!isshowconform) return;
  isshowconform = false;
  Sound(AudioType::UI_BTN);
  const float length = ResultLayout::PlayPop(confirmanima.get(), false);
  Invoke("confirmClose", length, [this] { confirmClose(); });
}

void GarageUI::confirmClose() {
  // The back key may close the dialog while its closing clip runs: it pops once.
  CancelInvoke("confirmClose");
  HideConfirm();
  if (CurState() == MenuUIState::confirm_buyplane) Pop();
}

// curpiece is filled only for fighters unlocked with pieces. For other types it would still hold
// the piece of a fighter viewed earlier, hence the type test.
void GarageUI::OnClickpiecebtn(GameObject*) {
  if (planebuydata.unlocktype != 2 || curplanedata.islock == 0) return;
  Sound(AudioType::UI_BTN);
  if (MenuUIController::instance) MenuUIController::instance->enable_getpieceui(curpiece);
}

void GarageUI::OnClikneedrankbtn(GameObject*) {
  if (!MenuPlayerprefs::instance) return;
  const int lv = planebuydata.unlocklevel;
  // Uses the same mapping as the icon in planeinfo_show: -1 means the first rank, otherwise one
  // below the level.
  Toast(kRankToast, MenuPlayerprefs::instance->getplayername(lv == -1 ? 0 : lv - 1));
}

// The name ends in the slot number, so weapon2 shows the third entry of weapoonname.
void GarageUI::OnClickweaponBtn(GameObject* clicked) {
  if (!clicked) return;
  for (size_t k = 0; k < weapoonname.size(); ++k)
    if (clicked->name == "weapon" + std::to_string(k)) Toast(kWeaponToast, weapoonname[k]);
}

void GarageUI::OnClickupgradeBtn(GameObject*) {
  Sound(AudioType::UI_BTN);
  // With 0 the selection survives: it is passed on in the next call and is still there when the
  // hangar opens again. The model leaves the stand as well.
  disable(0);
  if (MenuUIController::instance) MenuUIController::instance->enable_upgradeui(curselect);
}

void GarageUI::OnClickjunxianBtn(GameObject*) {
  Sound(AudioType::UI_BTN);
  if (MenuUIController::instance) MenuUIController::instance->enable_junxianui();
}

// Forward slides the columns and the bottom row away and fades the back button in; backward
// restores the hangar.
void GarageUI::PlayTweens(bool forward) {
  for (engine::Tweener* t : std::initializer_list<engine::Tweener*>{downlineAnima.get(), leftAnima.get(),
                                                                    rightAnima.get(), showAnima.get()})
    if (t) t->Play(forward);
}

// Opens the drag view, in which only the model and the back button remain. Once it is open the
// state test ends further drag events here.
void GarageUI::OnDragshowarea(GameObject*, engine::Vector2 delta) {
  if (CurState() == MenuUIState::showplaneui) return;
  // Compares squared lengths, which saves a square root. At a ratio of 1 a single event must move
  // at least 8 units: (6, 6) gives 72 and opens the view, (5, 6) gives 61 and does not. Movement
  // is not added up over events.
  if (delta.x * delta.x + delta.y * delta.y < 64.0f * GlobalInf::ratioReltoUI) return;
  Enter(MenuUIState::showplaneui);
  if (UplineUI* bar = TopBar()) bar->AnimaPlayF();
  PlayTweens(true);
  if (MenuUIController::instance && MenuUIController::instance->jikucam)
    MenuUIController::instance->jikucam->startfun();
}

// Undoes OnDragshowarea step by step: state, top bar, columns, camera. A null clicked takes the
// same way without the button sound.
void GarageUI::backshowarea(GameObject* clicked) {
  if (CurState() != MenuUIState::showplaneui) return;
  if (clicked) Sound(AudioType::UI_BTN1);
  Pop();
  if (UplineUI* bar = TopBar()) bar->AnimaPlayR();
  PlayTweens(false);
  if (MenuUIController::instance && MenuUIController::instance->jikucam)
    MenuUIController::instance->jikucam->ResetRotate();
}

namespace {

// Depth 3 puts the text above the plates and icons of this screen, which use 1 and 2.
engine::Label* Line(const char* name, engine::Transform* parent, Vector3 pos, float w, float size,
                    engine::TextAlignment align, const std::string& text = {}) {
  engine::Label* l = ResultLayout::Text(name, parent, pos, w, size, text);
  l->alignment = align;
  l->depth = 3;
  return l;
}

engine::EventListener* Btn(const char* name, engine::Transform* parent, Vector3 pos, float w, float h,
                           const std::string& caption, const char* sprite) {
  engine::EventListener* b = ResultLayout::Button(name, parent, pos, w, h, caption, sprite);
  b->GetComponent<engine::Sprite>()->depth = 2;
  if (engine::Label* l = b->GetComponentInChildren<engine::Label>()) l->depth = 3;
  return b;
}

// Prepares a slide from the current place by the given offset. The start is read right here, so
// the object must already have its final position. The tween stays disabled until PlayTweens runs
// it.
engine::TweenPosition* Away(engine::Transform* t, Vector3 by) {
  auto* tween = t->gameObject()->AddComponent<engine::TweenPosition>();
  tween->from = t->localPosition();
  tween->to = t->localPosition() + by;
  tween->duration = 0.3f;
  tween->enabled = false;
  return tween;
}

}  // namespace

// Creates the whole screen in code and returns it inactive, ready for enable. Object names and the
// order of the lists matter, since handlers find items by name and index.
GameObject* GarageUI::Build() {
  const float right = GlobalInf::screenRatioWidth * 0.5f;
  GameObject* go = GameObject::Create("garageUI");
  go->AddComponent<engine::Panel>()->depth = 10;
  GarageUI* ui = go->AddComponent<GarageUI>();
  engine::Transform* t = go->transform();
  // The ten here matches the range tests in enable and Update and the number of list items below.
  for (int i = 0; i < 10; ++i) {
    ui->planemodel.push_back(JikuCamera::ModelTemplate(i));
    ui->PlanePos.push_back(JikuCamera::ModelPos(i));
  }
  // The model area between the two columns: dragging it opens the drag view.
  const float areaLeft = -right + listWidth, areaRight = right - infoWidth;
  // Centres of the two columns. The scroll track at lx + 79 is 6 wide and so ends 4 short of the
  // model area; the right panel is 244 wide and begins 2 beyond it.
  const float lx = areaLeft - 86.0f;
  const float rx = areaRight + 124.0f;
  engine::Widget* area = ResultLayout::Group(
      "showArea", t, Vector3((areaLeft + areaRight) * 0.5f, -10.0f, 0.0f), areaRight - areaLeft, 360.0f);
  ui->showArea = engine::EventListener::Get(area->gameObject());

  // Left: the list of fighters.
  engine::Transform* left = GameObject::Create("left", t)->transform();
  ui->leftAnima = Away(left, Vector3(-240.0f, 0.0f, 0.0f));
  ui->lastbtn = Btn("lastbtn", left, Vector3(lx, 152.0f, 0.0f), 140.0f, 30.0f, "\u25B2", "button_blue");
  ui->nextbtn = Btn("nextbtn", left, Vector3(lx, -194.0f, 0.0f), 140.0f, 30.0f, "\u25BC", "button_blue");
  ui->lastwi = ui->lastbtn->GetComponent<engine::Sprite>();
  ui->nextwi = ui->nextbtn->GetComponent<engine::Sprite>();
  GameObject* view = GameObject::Create("planescrollview", left);
  view->transform()->SetLocalPosition(Vector3(lx, -21.0f, 0.0f));
  auto* clip = view->AddComponent<engine::Panel>();
  clip->depth = 11;
  // Cuts off the items outside the 300 units of the view; ten items at a spacing of 72 are much
  // taller than that.
  clip->clipping = true;
  clip->clipSize = engine::Vector2(150.0f, 300.0f);
  auto* viewwidget = view->AddComponent<engine::Widget>();
  viewwidget->SetDimensions(150.0f, 300.0f);
  auto* scroll = view->AddComponent<engine::ScrollView>();
  scroll->movement = engine::ScrollMovement::Vertical;
  engine::Transform* content = GameObject::Create("content", view->transform())->transform();
  scroll->content = content;
  ui->planescrollview = scroll;
  engine::Sprite* marker =
      ResultLayout::Picture("selecttra", content, "JS_wenZiKuangC_TZ", Vector3::zero(), 140.0f, 64.0f);
  // Lies between the item's plate at depth 1 and its text at depth 3.
  marker->depth = 2;
  ui->selecttra = marker->transform();
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    // The first item is centred at 118 and 64 high, so its upper edge of 150 meets the top of the
    // 300 high view.
    engine::Sprite* item =
        ResultLayout::Picture(("item" + n).c_str(), content, "JS_wenZiKuangA_TZ",
                              Vector3(0.0f, 118.0f - 72.0f * static_cast<float>(i), 0.0f), 140.0f, 64.0f);
    item->depth = 1;
    ui->planebtn.push_back(engine::EventListener::Get(item->gameObject()));
    Line("name", item->transform(), Vector3(0.0f, 9.0f, 0.0f), 130.0f, 18.0f, engine::TextAlignment::Center);
    Line("tier", item->transform(), Vector3(0.0f, -14.0f, 0.0f), 130.0f, 14.0f, engine::TextAlignment::Center)
        ->color = engine::Color(0.75f, 0.85f, 1.0f, 1.0f);
    engine::Sprite* lock =
        ResultLayout::Picture("lock", item->transform(), "lock", Vector3(54.0f, 12.0f, 0.0f), 18.0f, 22.0f);
    lock->depth = 4;
    // planebtn, planelock and hintflags grow together, so the same index means the same fighter in
    // all three.
    ui->planelock.push_back(lock);
    engine::Sprite* hint = ResultLayout::Picture("hint", item->transform(), "hint_dot",
                                                 Vector3(-58.0f, 20.0f, 0.0f), 14.0f, 14.0f);
    hint->depth = 4;
    hint->gameObject()->SetActive(false);
    ui->hintflags.push_back(hint->gameObject());
  }
  GameObject* bar = GameObject::Create("planescroll", left);
  bar->transform()->SetLocalPosition(Vector3(lx + 79.0f, -21.0f, 0.0f));
  auto* track = bar->AddComponent<engine::Sprite>();
  track->spriteName = "bar_bg";
  track->SetDimensions(6.0f, 300.0f);
  auto* scrollbar = bar->AddComponent<engine::ScrollBar>();
  scrollbar->vertical = true;
  engine::Sprite* thumb =
      ResultLayout::Picture("thumb", bar->transform(), "bar_fill_blue", Vector3::zero(), 6.0f, 60.0f);
  thumb->depth = 1;
  scrollbar->foreground = thumb;
  scroll->verticalScrollBar = scrollbar;
  ui->planescroll = scrollbar;
  // Lets the arrows follow the scroll bar however it is moved, by glide or by drag.
  scrollbar->onChange.Set(ui, [ui] { ui->ChangeScroll(); });

  // Right: the selected fighter.
  engine::Transform* side = GameObject::Create("right", t)->transform();
  ui->rightAnima = Away(side, Vector3(280.0f, 0.0f, 0.0f));
  ResultLayout::Picture("back", side, "panel_dark", Vector3(rx, -30.0f, 0.0f), 244.0f, 396.0f);
  ui->planenamelabel =
      Line("planenamelabel", side, Vector3(rx, 140.0f, 0.0f), 236.0f, 26.0f, engine::TextAlignment::Center);
  for (int k = 0; k < 5; ++k) {
    engine::Sprite* star = ResultLayout::Picture(
        ("star" + std::to_string(k)).c_str(), side, "JS_xing2",
        Vector3(rx - 52.0f + 26.0f * static_cast<float>(k), 112.0f, 0.0f), 22.0f, 22.0f);
    star->depth = 2;
    ui->forstars.push_back(star);
  }
  // The row order must match valuelabel in planeinfo_show and the targets in Update.
  const char* captions[4] = {"Health", "Speed", "Steering", "Handling"};
  for (size_t k = 0; k < 4; ++k) {
    const float y = 80.0f - 40.0f * static_cast<float>(k);
    Line("caption", side, Vector3(rx - 50.0f, y, 0.0f), 116.0f, 16.0f, engine::TextAlignment::Left,
         captions[k]);
    ui->valuelabel[k] = Line(("value" + std::to_string(k)).c_str(), side, Vector3(rx + 50.0f, y, 0.0f),
                             116.0f, 16.0f, engine::TextAlignment::Right);
    ResultLayout::Picture("barback", side, "bar_bg", Vector3(rx, y - 17.0f, 0.0f), 216.0f, 10.0f)->depth = 1;
    engine::Sprite* fill = ResultLayout::Picture(("bar" + std::to_string(k)).c_str(), side, "bar_fill",
                                                 Vector3(rx, y - 17.0f, 0.0f), 216.0f, 10.0f);
    fill->depth = 2;
    // Empty at first, so the bars grow from zero the first time a fighter is shown.
    fill->fillAmount = 0.0f;
    ui->scrollsp[k] = fill;
  }
  Line("weapons", side, Vector3(rx, -70.0f, 0.0f), 220.0f, 15.0f, engine::TextAlignment::Center,
       "Weapon slots")
      ->color = engine::Color(0.75f, 0.85f, 1.0f, 1.0f);
  const char* icons[5] = {"ZB_zhuangJia_01", "ZB_jiQiang_01", "ZB_danMuBiaoDaoDan_01",
                          "ZB_duoMuBiaoDaoDan_01", "ZB_youDaoDan_01"};
  for (size_t k = 0; k < 5; ++k) {
    // The number in the name is what OnClickweaponBtn looks for. Slots are 46 apart and centred on
    // the column, from rx - 92 to rx + 92.
    engine::Sprite* slot = ResultLayout::Picture(
        ("weapon" + std::to_string(k)).c_str(), side, "JS_jiangLi_S",
        Vector3(rx - 92.0f + 46.0f * static_cast<float>(k), -98.0f, 0.0f), 42.0f, 42.0f);
    slot->depth = 1;
    ui->weaponbtn[k] = engine::EventListener::Get(slot->gameObject());
    engine::Sprite* icon =
        ResultLayout::Picture("icon", slot->transform(), icons[k], Vector3::zero(), 34.0f, 34.0f);
    icon->depth = 2;
    ui->weaponflags[k] = icon;
  }
  // These are the same sprites as weaponflags 3 and 4: init_ui_info sets their colour and
  // planeinfo_show their alpha.
  ui->twoweaponflag = {ui->weaponflags[3]->GetComponent<engine::Sprite>(),
                       ui->weaponflags[4]->GetComponent<engine::Sprite>()};
  Line("needrank", side, Vector3(rx - 40.0f, -142.0f, 0.0f), 150.0f, 16.0f, engine::TextAlignment::Left,
       "Required rank");
  engine::Sprite* need =
      ResultLayout::Picture("needrankflag", side, "1.", Vector3(rx + 86.0f, -142.0f, 0.0f), 30.0f, 33.0f);
  need->depth = 2;
  ui->needrankflag = need;
  ui->needrankbtn = engine::EventListener::Get(need->gameObject());

  // Buying or the weapon shop, under the fighter's column.
  engine::Widget* buy = ResultLayout::Group("buywi", side, Vector3(rx, -196.0f, 0.0f), 236.0f, 56.0f);
  ui->buywi = buy;
  engine::Sprite* piece = ResultLayout::Picture("piecebtn", buy->transform(), "JS_jiangLi_S",
                                                Vector3(-92.0f, 0.0f, 0.0f), 50.0f, 50.0f);
  piece->depth = 1;
  ui->piecebtn = engine::EventListener::Get(piece->gameObject());
  ui->buyflag[0] =
      ResultLayout::Picture("buyflag", piece->transform(), "CZ_jinBi_02", Vector3::zero(), 32.0f, 25.0f);
  ui->buyflag[0]->depth = 2;
  engine::EventListener* buybtn =
      Btn("buybtn", buy->transform(), Vector3(28.0f, 0.0f, 0.0f), 174.0f, 52.0f, "", "JS_anNiu");
  ui->buybtn = buybtn;
  ui->buybtnflag = buybtn->GetComponent<engine::Sprite>();
  Line("buy", buybtn->transform(), Vector3(-40.0f, 0.0f, 0.0f), 80.0f, 22.0f, engine::TextAlignment::Center,
       "Buy")
      ->color = engine::Color(0.1f, 0.1f, 0.08f, 1.0f);
  ui->buynumlabel[0] = Line("buynumlabel", buybtn->transform(), Vector3(38.0f, 0.0f, 0.0f), 90.0f, 20.0f,
                            engine::TextAlignment::Center);
  ui->buynumlabel[0]->color = engine::Color(0.1f, 0.1f, 0.08f, 1.0f);
  engine::Sprite* lock = ResultLayout::Picture("lockflag", buybtn->transform(), "lock",
                                               Vector3(-74.0f, 0.0f, 0.0f), 18.0f, 22.0f);
  lock->depth = 4;
  ui->lockflag = lock->gameObject();
  // Placed exactly over the buy group; planeinfo_show decides which of the two is visible.
  engine::Widget* up = ResultLayout::Group("upgradewi", side, Vector3(rx, -196.0f, 0.0f), 236.0f, 56.0f);
  ui->upgradewi = up;
  ui->upgradebtn =
      Btn("upgradebtn", up->transform(), Vector3::zero(), 210.0f, 52.0f, "Weapon shop", "button");
  up->SetAlpha(0.0f);

  // The bottom row: the player's rank.
  engine::Transform* down = GameObject::Create("downline", t)->transform();
  // Must come before Away, which takes the current position as the start of the slide.
  down->SetLocalPosition(Vector3((areaLeft + areaRight) * 0.5f, -212.0f, 0.0f));
  ui->downlineAnima = Away(down, Vector3(0.0f, -80.0f, 0.0f));
  engine::Widget* rank = ResultLayout::Group("rankbtn", down, Vector3::zero(), 200.0f, 44.0f);
  ui->rankbtn = engine::EventListener::Get(rank->gameObject());
  ui->currankflag = ResultLayout::Picture("currankflag", rank->transform(), "1.", Vector3(-76.0f, 0.0f, 0.0f),
                                          40.0f, 44.0f);
  ui->currankflag->depth = 2;
  ui->currankname = Line("currankname", rank->transform(), Vector3(22.0f, 0.0f, 0.0f), 150.0f, 16.0f,
                         engine::TextAlignment::Left);

  // The drag view's way back.
  engine::EventListener* back =
      Btn("backshowbtn", t, Vector3(-right + 62.0f, -204.0f, 0.0f), 104.0f, 44.0f, "Back", "button_blue");
  ui->backshowbtn = back;
  engine::Widget* backwi = back->GetComponent<engine::Sprite>();
  backwi->SetAlpha(0.0f);
  // Takes 0.3 s like the slides, so the button appears while the columns leave.
  auto* showfade = back->gameObject()->AddComponent<engine::TweenAlpha>();
  showfade->from = 0.0f;
  showfade->to = 1.0f;
  showfade->duration = 0.3f;
  showfade->enabled = false;
  ui->showAnima = showfade;

  // The purchase confirmation, over everything.
  GameObject* confirm = GameObject::Create("confirm", t);
  // Depth 40 lifts the dialog above the screen's own panel at 10 and the list at 11.
  confirm->AddComponent<engine::Panel>()->depth = 40;
  engine::Widget* cw = confirm->AddComponent<engine::Widget>();
  cw->SetDimensions(4000.0f, 4000.0f);
  // This widget alone is faded to show or hide the dialog.
  cw->SetAlpha(0.0f);
  ui->confirmwi = cw;
  engine::Sprite* shade =
      ResultLayout::Picture("shade", confirm->transform(), "white", Vector3::zero(), 4000.0f, 4000.0f);
  shade->color = engine::Color(0.03f, 0.06f, 0.11f, 0.6f);
  // No handler is attached, so a tap beside the frame does not close the dialog.
  engine::EventListener::Get(shade->gameObject());
  engine::Sprite* frame =
      ResultLayout::Picture("frame", confirm->transform(), "panel", Vector3::zero(), 380.0f, 230.0f);
  frame->depth = 1;
  ui->confirmanima = ResultLayout::PopClip(frame->gameObject());
  ui->confirmlabel = Line("title", frame->transform(), Vector3(0.0f, 62.0f, 0.0f), 340.0f, 24.0f,
                          engine::TextAlignment::Center);
  // The second icon and amount, filled by planeinfo_show together with those in the column.
  ui->buyflag[1] = ResultLayout::Picture("buyflag", frame->transform(), "CZ_jinBi_02",
                                         Vector3(-40.0f, 8.0f, 0.0f), 32.0f, 25.0f);
  ui->buyflag[1]->depth = 2;
  ui->buynumlabel[1] = Line("buynumlabel", frame->transform(), Vector3(46.0f, 8.0f, 0.0f), 140.0f, 26.0f,
                            engine::TextAlignment::Left);
  ui->buyokbtn =
      Btn("okbtn", frame->transform(), Vector3(0.0f, -66.0f, 0.0f), 160.0f, 52.0f, "Buy", "JS_anNiu");
  ui->closebtn = Btn("closebtn", frame->transform(), Vector3(170.0f, 96.0f, 0.0f), 40.0f, 40.0f, "", "close");
  go->SetActive(false);
  return go;
}
