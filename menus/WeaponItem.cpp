/*
 * Runs one tab of the fitting page, where items of one kind are browsed, fitted to a plane,
 * unlocked and upgraded. Build creates the widgets and fixes the kind in curtype; enable then
 * takes a plane index, and init_ui_info selects the matching data table, lock entries and fitted
 * index. From there shownum drives the display: scrollshow draws the list and infoshow the detail,
 * whose bar targets Update approaches over the next frames. The button handlers charge the player
 * first, then change the lock entry or fitted index, save it and redraw. Indexes must stay below
 * itemcount, because the drawing code looks up the tables without further checks.
 */
#include "menus/WeaponItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/ListScroll.h"
#include "menus/MenuUIController.h"

using engine::Color;
using engine::GameObject;

namespace {

void Sound(AudioType type) {
  if (AudioController::instance) AudioController::instance->play(type, 0.0f);
}

// A null widget is accepted here and in the next two helpers, because the tab for lures is built
// without arrows, scroll bar and stat bars.
void SetAlpha(engine::Widget* w, float a) {
  if (w) w->SetAlpha(a);
}

// Switches the sprite component and leaves its game object active.
void ShowSprite(engine::Sprite* s, bool show) {
  if (s) s->enabled = show;
}

void SetText(engine::Label* l, const std::string& text) {
  if (l) l->text = text;
}

std::string Text(int v) {
  return std::to_string(v);
}

// General format: the shortest text that reads back as the same float ("4.95", "5").
std::string Text(float v) {
  // The shortest form of a float fits well within 32 characters. to_chars writes no terminating
  // zero, so the string is built from the range up to end.
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

// The number stands between a colour tag and the closing [-] tag of the label markup. The type of
// v selects the int or the float overload of Text.
template <class T>
std::string Current(T v) {
  return "[E8C900]" + Text(v) + "[-]";
}

template <class T>
std::string Step(T cur, T next) {
  // With equal values no arrow is drawn: 120 and 120 give a plain 120, while 120 and 150 give "120
  // >> 150" with the second part in the other colour.
  if (cur == next) return Current(cur);
  return "[E8C900]" + Text(cur) + "[-] [00FF00]>> " + Text(next) + "[-]";
}

// A stat line: the value at lv, or the step to lv + 1 when step is asked and there is a level.
template <class T, size_t N>
std::string Line(const std::array<T, N>& values, size_t lv, bool step) {
  // The bound test keeps the last level from reading past the array; it falls through to the plain
  // value.
  if (step && lv + 1 < N) return Step(values[lv], values[lv + 1]);
  return Current(values[lv]);
}

// Gives the first part of a picture name; infoshow appends the item's number from weaponPicSp.
const char* PicturePrefix(weapontype kind) {
  switch (kind) {
    case weapontype::armour:
      return "ZB_zhuangJia_0";
    case weapontype::gun:
      return "ZB_jiQiang_0";
    case weapontype::longrange:
      return "ZB_danMuBiaoDaoDan_0";
    case weapontype::multiple:
      return "ZB_duoMuBiaoDaoDan_0";
    case weapontype::miss:
      return "ZB_youDaoDan_0";
  }
  return "";
}

// Bounds-checked lookup: a null list, a negative index or one past the end gives null, which item
// turns into an empty view.
template <class R>
const R* At(const std::vector<R>* list, int index) {
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

}  // namespace

// Binds the handlers to the listeners that Build made. The list entries share one handler, which
// tells them apart by object name. The null checks matter for the tab for lures, which has no
// arrows.
void WeaponItem::Start() {
  for (int i = 0; i < kEntries; ++i)
    if (itembtn[i]) itembtn[i]->onClick.Set(this, [this](GameObject* c) { onclickitemBtn(c); });
  if (leftbtn) leftbtn->onClick.Set(this, [this](GameObject* c) { OnClickleftBtn(c); });
  if (rightbtn) rightbtn->onClick.Set(this, [this](GameObject* c) { OnClickrightBtn(c); });
  if (equipedbtn) equipedbtn->onClick.Set(this, [this](GameObject* c) { OnClickequipedBtn(c); });
  if (upgradebtn) upgradebtn->onClick.Set(this, [this](GameObject* c) { OnClickUpgradeBtn(c); });
  if (unlockbtn) unlockbtn->onClick.Set(this, [this](GameObject* c) { OnClickUnlockBtn(c); });
  if (piecebtn) piecebtn->onClick.Set(this, [this](GameObject* c) { OnClickpiecebtn(c); });
}

void WeaponItem::Update() {
  const float dt = engine::Time::deltaTime;
  // Advances the list movement that MoveList sets up through scrollmoveflag, starttime, intaltime,
  // scrollrate and endval.
  ListScroll::Step(planescroll.get(), planescrollview.get(), scrollmoveflag, starttime, intaltime, scrollrate,
                   endval, scrollstep);
  if (showslider) {
    slidertime += dt;
    // A frame closes the fraction 4 * dt of the gap still left, about 0.067 at 60 frames per
    // second, so the bars slow down as they near attdes. The clamp makes a frame longer than a
    // quarter of a second land on the target instead of overshooting.
    const float k = std::clamp(4.0f * dt, 0.0f, 1.0f);
    for (int i = 0; i < kStats; ++i)
      if (engine::Sprite* bar = Attslider[i].get()) bar->fillAmount += (attdes[i] - bar->fillAmount) * k;
    // After two seconds roughly 0.03 percent of the gap is left, so the easing stops. infoshow
    // starts it again.
    if (slidertime >= 2.0f) showslider = false;
  }
}

// Takes the smallest of the table size, the number of lock entries and the number of list widgets,
// so an index below the result is valid in all three. A table that is not set yet counts as empty.
int WeaponItem::itemcount() const {
  size_t n = 0;
  switch (curtype) {
    case weapontype::armour:
      n = armourdata ? armourdata->size() : 0;
      break;
    case weapontype::gun:
    case weapontype::longrange:
    case weapontype::multiple:
      n = gunmissiledata ? gunmissiledata->size() : 0;
      break;
    case weapontype::miss:
      n = YDDdata ? YDDdata->size() : 0;
      break;
  }
  n = std::min({n, CurweaponLockinfo.size(), static_cast<size_t>(kEntries)});
  // The armour bars need the anchor after the item's own.
  if (curtype == weapontype::armour) n = std::min(n, eightratio.size() - 1);
  return static_cast<int>(n);
}

// Brings the different record types into one view, so the list and lock code need not know the
// kind. An index outside the table leaves the view at its defaults.
WeaponItem::ItemView WeaponItem::item(int index) const {
  ItemView v;
  // Being generic, the lambda serves each record type that has these field names; r is null when
  // At rejects the index.
  auto fill = [&v](const auto* r) {
    if (!r) return;
    v = {r->name, r->unlocktype, r->unlocknum, r->planelevel, r->star, r->id};
  };
  switch (curtype) {
    case weapontype::armour:
      fill(At(armourdata, index));
      break;
    case weapontype::gun:
    case weapontype::longrange:
    case weapontype::multiple:
      fill(At(gunmissiledata, index));
      break;
    case weapontype::miss:
      fill(At(YDDdata, index));
      break;
  }
  return v;
}

// Without data or with a bad plane index the tier is 0, so items that need a higher tier count as
// out of reach.
int WeaponItem::planetier() const {
  const MenuDataController* data = MenuDataController::instance;
  if (!data || CurPlane < 0 || static_cast<size_t>(CurPlane) >= data->PlaneData.size()) return 0;
  return data->PlaneData[static_cast<size_t>(CurPlane)].level;
}

// Clamps the saved level to the range of the per-level arrays, so a stored value outside it cannot
// index past them. The item index is not checked and must be below itemcount.
size_t WeaponItem::levelof(int index) const {
  return static_cast<size_t>(std::clamp(CurweaponLockinfo[static_cast<size_t>(index)].curlv, 0, kLevels - 1));
}

// The plane is stored first because init_ui_info picks the saved record by CurPlane.
void WeaponItem::enable(int num) {
  CurPlane = num;
  init_ui_info();
}

void WeaponItem::init_ui_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  // Leaves the tab as it was when the data is not there or the plane has no saved record.
  if (!prefs || !data || CurPlane < 0 || static_cast<size_t>(CurPlane) >= prefs->DS_Plane.size()) return;
  prefs->readStoreData();
  const DataSave_Plane& ds = prefs->DS_Plane[static_cast<size_t>(CurPlane)];
  // Clearing the pointers first leaves just the table of the current kind set after the switch;
  // the other functions choose their table by curtype.
  armourdata = nullptr;
  gunmissiledata = nullptr;
  YDDdata = nullptr;
  switch (curtype) {
    case weapontype::armour:
      equipednum = ds.armourtype;
      CurweaponLockinfo = prefs->armourlock;
      armourdata = &data->ArmourData;
      break;
    case weapontype::gun:
      equipednum = ds.guntype;
      CurweaponLockinfo = prefs->gunlock;
      gunmissiledata = &data->MachineGunData;
      break;
    case weapontype::longrange:
      equipednum = ds.longtype;
      CurweaponLockinfo = prefs->longlock;
      gunmissiledata = &data->longmissileData;
      break;
    case weapontype::multiple:
      equipednum = ds.multipletype;
      CurweaponLockinfo = prefs->multiplelock;
      gunmissiledata = &data->MultipleData;
      break;
    case weapontype::miss:
      equipednum = ds.misstype;
      CurweaponLockinfo = prefs->misslock;
      YDDdata = &data->YoudaodanData;
      break;
  }
  // itemcount depends on the table and lock entries chosen above, so this must follow the switch.
  // A fitted index out of range shows the first item, but equipednum keeps its value and no entry
  // is marked as fitted.
  shownum = equipednum >= 0 && equipednum < itemcount() ? equipednum : 0;
  scrollshow();
  infoshow();
  // Makes a tap on the entry already on display count as a repeat, which itemfun ignores.
  preshow = shownum;
  // infoshow has set the targets and started the easing; emptying the bars afterwards makes them
  // grow from zero when the tab opens.
  for (auto& bar : Attslider)
    if (bar) bar->fillAmount = 0.0f;
}

void WeaponItem::resetScroll() {
  if (!planescroll) return;
  // The number of entries less the three in view: 10 - 3 for guns and 8 - 3 for the others,
  // matching the bar size set in Build.
  const float span = curtype == weapontype::gun ? 7.0f : 5.0f;
  // Places the shown entry third in the view: gun entry 4 gives (4 - 2) / 7, about 0.29, which
  // puts entries 2 to 4 in the window.
  planescroll->SetValue(static_cast<float>(shownum - 2) / span);
}

// Draws what depends on fitting and locking in the list. The face and name colour depend on the
// selection and are left to infoshow.
void WeaponItem::scrollshow() {
  const int tier = planetier();
  const int n = itemcount();
  for (int i = 0; i < kEntries; ++i) {
    const bool present = i < n;
    // Entry widgets beyond the item count are switched off, and the loop then skips them because
    // they have no data to read.
    if (itembtn[i]) itembtn[i]->gameObject()->SetActive(present);
    if (!present) continue;
    const ItemView v = item(i);
    SetText(scrollname[i].get(), v.name);
    ShowSprite(selectFlag[i].get(), i == equipednum);
    // The lock mark appears when the tier is high enough but the item is still locked. An item
    // above the tier gets a different face in infoshow instead.
    ShowSprite(scrolllock[i].get(),
               CurweaponLockinfo[static_cast<size_t>(i)].islock == 1 && tier >= v.planelevel);
  }
}

// Redraws the whole detail for shownum, and is called again after a selection, an upgrade or an
// unlock.
void WeaponItem::infoshow() {
  const int n = itemcount();
  // This check covers the direct table lookups below and in the stat functions called from here,
  // which have no checks of their own.
  if (shownum < 0 || shownum >= n) return;
  const ItemView v = item(shownum);
  const int tier = planetier();
  const weaponlock& lock = CurweaponLockinfo[static_cast<size_t>(shownum)];
  const int lv = static_cast<int>(levelof(shownum));

  // Entries.
  for (int i = 0; i < n; ++i) {
    engine::Sprite* face = scrollsprite[i].get();
    engine::Label* name = scrollname[i].get();
    // Selection is tested first, so the chosen entry gets the selected face even when its tier is
    // out of reach.
    if (i == shownum) {
      if (face) face->spriteName = "GY_huaDongTiaoAnNiuKuang";
      if (name) name->color = Color::black();
    } else {
      if (name) name->color = bluecolor;
      if (face)
        face->spriteName = item(i).planelevel > tier ? "GY_huaDongTiaoAnNiuHui" : "GY_huaDongTiaoAnNiu";
    }
  }
  // Picture, fitted mark, level, name.
  if (showpic)
    showpic->spriteName = PicturePrefix(curtype) + std::to_string(weaponPicSp[static_cast<size_t>(shownum)]);
  const bool fitted = shownum == equipednum;
  ShowSprite(equipedflag.get(), fitted);
  if (equipedbtnflag) equipedbtnflag->spriteName = fitted ? "JS_anNiuHui" : "JS_anNiu";
  const bool lure = curtype == weapontype::miss;
  if (!lure) {
    // Levels are stored from 0 and shown from 1: a stored 3 reads "Lv.4" and lights the four pips
    // 0 to 3.
    SetText(levellabel.get(), "Lv." + std::to_string(lv + 1));
    for (int i = 0; i < kLevels; ++i) ShowSprite(levelflag[i].get(), lv >= i);
  }
  SetText(weaponname.get(), v.name);

  // State areas.
  bool step = false;
  // The tier is tested before the lock, so an item that is both locked and above the tier shows
  // the tier it needs and no price.
  if (v.planelevel > tier) {
    showarea(forbidewi.get());
    SetText(forbidenum.get(), std::to_string(v.planelevel));
  } else if (lock.islock == 1) {
    showarea(lockwi.get());
    switch (v.unlocktype) {
      // Type 2 is paid in pieces. If no piece record exists for the item, the icon and the count
      // keep what they showed before.
      case 2:
        if (const PieceData* pd = MenuDataController::instance->Getpiece(v.id)) {
          curpiece = *pd;
          if (lockflag) {
            lockflag->spriteName = "GY_SP_" + std::to_string(pd->id);
            lockflag->SetDimensions(36.0f, 33.0f);
          }
          MenuPlayerprefs::instance->readpiece();
          const auto& owned = MenuPlayerprefs::instance->piecenum;
          // A piece id without a saved count is shown as zero owned, for instance "0/20" when 20
          // are needed.
          const int have = pd->id >= 0 && static_cast<size_t>(pd->id) < owned.size()
                               ? owned[static_cast<size_t>(pd->id)]
                               : 0;
          SetText(locknum.get(), std::to_string(have) + "/" + std::to_string(v.unlocknum));
        }
        break;
      // Type 1 is paid in coins and type 0 in diamonds, as the calls in OnClickUnlockBtn show;
      // both display the plain price.
      case 1:
        if (lockflag) {
          lockflag->spriteName = "CZ_jinBi_02";
          lockflag->SetDimensions(32.0f, 25.0f);
        }
        SetText(locknum.get(), std::to_string(v.unlocknum));
        break;
      case 0:
        if (lockflag) {
          lockflag->spriteName = "GY_zuanShi_01";
          lockflag->SetDimensions(32.0f, 24.0f);
        }
        SetText(locknum.get(), std::to_string(v.unlocknum));
        break;
      default:
        break;
    }
  } else {
    // showarea hides the upgrade area too, so it has to be raised again afterwards. At the last
    // level, and for lures, it stays hidden and the stat lines show no step.
    showarea(unlockwi.get());
    if (!lure && lv < kLevels - 1) {
      step = true;
      SetAlpha(upgradewi.get(), 1.0f);
      // levelupgold is indexed by the level to be reached: going from stored level 3 to 4 costs
      // levelupgold[4].
      const int next = lv + 1;
      const int price =
          curtype == weapontype::armour
              ? (*armourdata)[static_cast<size_t>(shownum)].levelupgold[static_cast<size_t>(next)]
              : (*gunmissiledata)[static_cast<size_t>(shownum)].levelupgold[static_cast<size_t>(next)];
      SetText(upgradenum.get(), std::to_string(price));
    }
  }
  switch (curtype) {
    case weapontype::armour:
      armourinfoshow(step);
      showscroll_armour();
      break;
    case weapontype::gun:
    case weapontype::longrange:
    case weapontype::multiple:
      guninfoshow(step);
      showscroll_gun();
      break;
    case weapontype::miss:
      missinfoshow();
      break;
  }
  // Restarts the two-second easing. The bars move on from their present fill, so changing the
  // selection slides them from the old values to the new.
  if (!lure) {
    showslider = true;
    slidertime = 0.0f;
  }
  show_star(v.star);
}

// Shows the given area and hides the other three by opacity alone. The game objects stay active,
// and the click handlers test the item's state themselves.
void WeaponItem::showarea(engine::Widget* area) {
  for (engine::Widget* w : {forbidewi.get(), lockwi.get(), unlockwi.get(), upgradewi.get()})
    SetAlpha(w, w == area ? 1.0f : 0.0f);
}

// Expects armourdata to be set and shownum to be in range, which infoshow has checked.
void WeaponItem::armourinfoshow(bool step) {
  const weaopn_armour& a = (*armourdata)[static_cast<size_t>(shownum)];
  const size_t lv = levelof(shownum);
  SetText(Attinfolabel[0].get(), Line(a.hp, lv, step));
  SetText(Attinfolabel[1].get(), Line(a.def, lv, step));
}

void WeaponItem::guninfoshow(bool step) {
  const weapon_gun& g = (*gunmissiledata)[static_cast<size_t>(shownum)];
  const size_t lv = levelof(shownum);
  SetText(Attinfolabel[0].get(), Line(g.att, lv, step));
  SetText(Attinfolabel[1].get(), Line(g.pen, lv, step));
  SetText(Attinfolabel[2].get(), Line(g.maxnum, lv, step));
  SetText(Attinfolabel[3].get(), Line(g.time, lv, step));
}

// Lures have one number and no levels, so there is no step to show.
void WeaponItem::missinfoshow() {
  SetText(Attinfolabel[0].get(), Current((*YDDdata)[static_cast<size_t>(shownum)].num));
}

void WeaponItem::showscroll_armour() {
  const weaopn_armour& a = (*armourdata)[static_cast<size_t>(shownum)];
  const size_t lv = levelof(shownum);
  const size_t s = static_cast<size_t>(shownum);
  // The first bar does not use hp itself: it starts at the item's anchor and moves a tenth of the
  // way to the next one per level. With anchors 0.4 and 0.5, stored level 5 gives 0.45.
  attdes[0] = eightratio[s] + (eightratio[s + 1] - eightratio[s]) * 0.1f * static_cast<float>(lv);
  // A straight line with an offset, so a small value still shows as a visible bar: a defence of
  // 340 gives 0.4 + 0.2 = 0.6.
  attdes[1] = static_cast<float>(a.def[lv]) * 0.0011764705f + 0.2f;
}

// Turns the stats at the current level into bar fills. The three kinds share a record type but
// have their own scales, so equal bars in two tabs do not mean equal numbers.
void WeaponItem::showscroll_gun() {
  const weapon_gun& g = (*gunmissiledata)[static_cast<size_t>(shownum)];
  const size_t lv = levelof(shownum);
  const float att = static_cast<float>(g.att[lv]), pen = static_cast<float>(g.pen[lv]);
  const float maxnum = static_cast<float>(g.maxnum[lv]), time = g.time[lv];
  switch (curtype) {
    case weapontype::gun:
      // For example, damage 310 gives 0.35 + 0.3 = 0.65, ammunition 45 gives half a bar and a time
      // of 3 also gives half.
      attdes = {att * 0.0011290322f + 0.3f, pen * 0.0009411765f + 0.2f, maxnum / 90.0f, time / 6.0f};
      break;
    case weapontype::longrange:
      // For example, damage 7000 gives 0.4 + 0.2 = 0.6, and a time of 8 gives half a bar.
      attdes = {att * 5.7142857e-5f + 0.2f, pen * 8.75e-4f + 0.3f, maxnum / 5.0f, time * 0.0625f};
      break;
    case weapontype::multiple:
      // For example, damage 5200 gives 0.3 + 0.25 = 0.55, and ammunition 4 gives half a bar.
      attdes = {att * 5.7692308e-5f + 0.25f, pen * 0.0011818182f + 0.35f, maxnum * 0.125f, time * 0.0625f};
      break;
    default:
      break;
  }
}

void WeaponItem::show_star(float star) {
  // Works in tenths of a star: 3.5 becomes 35, which gives three full stars, a half star at index
  // 3 and the rest hidden.
  const int a = static_cast<int>(star * 10.0f);
  for (int i = 0; i < kStars; ++i) {
    engine::Sprite* s = forstars[i].get();
    if (!s) continue;
    if (i < a / 10) {
      s->spriteName = "JS_xing2";
      // Any remainder gives a half star, so 4.2 looks like 4.5. Without the remainder test a whole
      // rating would gain an extra half.
      s->enabled = true;
    } else if (a % 10 != 0 && i == a / 10) {
      s->spriteName = "JS_banXing";
      s->enabled = true;
    } else {
      s->enabled = false;
    }
  }
}

// Hides the arrow at the end the list has reached. The margin of 0.01 allows for a bar value that
// stops just short of 0 or 1.
void WeaponItem::ChangeScroll() {
  if (!planescroll) return;
  const float v = planescroll->value();
  ShowSprite(leftflag.get(), v >= 0.01f);
  ShowSprite(rightflag.get(), v <= 0.99f);
}

void WeaponItem::onclickitemBtn(GameObject* clicked) {
  if (!clicked) return;
  for (int n = 1; n <= kEntries; ++n) {
    // The names must match those given in Build, which count from 1, while shownum counts from 0:
    // "item3" selects index 2.
    if (clicked->name == "item" + std::to_string(n)) {
      shownum = n - 1;
      itemfun();
      return;
    }
  }
}

void WeaponItem::itemfun() {
  // A repeated tap on the shown entry gives no sound and does not restart the bars.
  if (shownum == preshow) return;
  preshow = shownum;
  Sound(AudioType::UI_BTN);
  infoshow();
}

// Sets up a move of one scrollstep to the left (-1) or right (1), which Update then carries out. A
// press during a running move is ignored.
void WeaponItem::MoveList(float direction) {
  if (scrollmoveflag || !planescroll) return;
  const float value = planescroll->value();
  const float room = direction < 0.0f ? value : 1.0f - value;
  // At the end of the list there is nowhere to go, so the press has no sound and no effect.
  if (room <= 0.0f) return;
  Sound(AudioType::UI_BTN1);
  scrollmoveflag = true;
  starttime = engine::Time::time;
  intaltime = 0.5f;
  // Twice the step per second covers one step in the half second set above.
  scrollrate = direction * 2.0f * scrollstep;
  endval = value + direction * scrollstep;
  // Near an end the move is shortened in distance and time alike, so the speed stays the same.
  // With a step of 0.2 and the value at 0.9, moving right ends at 1 after 0.25 seconds, at a rate
  // of 0.4.
  if (room < scrollstep) {
    endval = direction < 0.0f ? 0.0f : 1.0f;
    intaltime = room / scrollstep * 0.5f;
  }
}

void WeaponItem::OnClickleftBtn(GameObject*) {
  MoveList(-1.0f);
}

void WeaponItem::OnClickrightBtn(GameObject*) {
  MoveList(1.0f);
}

// True when the item is unlocked and the plane's tier reaches it. The index is checked first, so
// callers may pass shownum as it is.
bool WeaponItem::owned(int index) const {
  if (index < 0 || index >= itemcount()) return false;
  return CurweaponLockinfo[static_cast<size_t>(index)].islock != 1 && item(index).planelevel <= planetier();
}

// Stores shownum, not equipednum, as the fitted item of the current plane; the caller makes the
// two equal first.
void WeaponItem::savefitted() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  switch (curtype) {
    case weapontype::armour:
      prefs->save_plane_armour(CurPlane, shownum);
      break;
    case weapontype::gun:
      prefs->save_plane_gun(CurPlane, shownum);
      break;
    case weapontype::longrange:
      prefs->save_plane_long(CurPlane, shownum);
      break;
    case weapontype::multiple:
      prefs->save_plane_multiple(CurPlane, shownum);
      break;
    case weapontype::miss:
      prefs->save_plane_miss(CurPlane, shownum);
      break;
  }
}

// Writes the lock entry of the shown item to the store of its kind. The caller changes the entry
// first, since this saves whatever it holds now.
void WeaponItem::savelock() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  const weaponlock entry = CurweaponLockinfo[static_cast<size_t>(shownum)];
  switch (curtype) {
    case weapontype::armour:
      prefs->save_weapon_armour(shownum, entry);
      break;
    case weapontype::gun:
      prefs->save_weapon_gun(shownum, entry);
      break;
    case weapontype::longrange:
      prefs->save_weapon_long(shownum, entry);
      break;
    case weapontype::multiple:
      prefs->save_weapon_multiple(shownum, entry);
      break;
    case weapontype::miss:
      prefs->save_weapon_miss(shownum, entry);
      break;
  }
}

// Fits the shown item unless it is fitted already or not owned. OnClickUnlockBtn also calls this,
// with null.
void WeaponItem::OnClickequipedBtn(GameObject* clicked) {
  if (shownum == equipednum || !owned(shownum)) return;
  equipednum = shownum;
  // Moves the check mark in the list. infoshow is not run here, so the mark and the button face in
  // the detail are set directly below.
  scrollshow();
  ShowSprite(equipedflag.get(), true);
  if (equipedbtnflag) equipedbtnflag->spriteName = "JS_anNiuHui";
  if (equipedAnima) {
    // Rewinding first lets the animation play in full when another item is fitted later.
    equipedAnima->ResetToBeginning();
    equipedAnima->PlayForward();
  }
  savefitted();
  // A null argument means the call comes from an unlock, which has just played the purchase sound.
  if (clicked) Sound(AudioType::UI_equiped);
}

void WeaponItem::OnClickUpgradeBtn(GameObject*) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs || curtype == weapontype::miss || !owned(shownum)) return;
  weaponlock& lock = CurweaponLockinfo[static_cast<size_t>(shownum)];
  // Tests the raw saved level, not the clamped one, so next is a valid index and the last level
  // cannot be passed.
  if (lock.curlv < 0 || lock.curlv >= kLevels - 1) return;
  const size_t next = static_cast<size_t>(lock.curlv) + 1;
  const bool armour = curtype == weapontype::armour;
  const int price = armour ? (*armourdata)[static_cast<size_t>(shownum)].levelupgold[next]
                           : (*gunmissiledata)[static_cast<size_t>(shownum)].levelupgold[next];
  // Payment comes before the change: if it fails, the level and the saved entry stay as they are
  // and the charge panel opens.
  if (!prefs->DecMoney(price, armour ? "armour_upgrade" : "gun_upgrade")) {
    Sound(AudioType::UI_BTN1);
    if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(0);
    return;
  }
  Sound(AudioType::UI_BUY);
  // The level is raised before saving and redrawing, because both read it from the lock entry.
  lock.curlv += 1;
  savelock();
  infoshow();
  prefs->savedailytask(3);
}

void WeaponItem::OnClickUnlockBtn(GameObject*) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  MenuUIController* hub = MenuUIController::instance;
  if (!prefs || shownum < 0 || shownum >= itemcount()) return;
  weaponlock& lock = CurweaponLockinfo[static_cast<size_t>(shownum)];
  const ItemView v = item(shownum);
  // Repeats the two conditions under which infoshow displays the unlock area, so an item already
  // unlocked is not paid for twice.
  if (lock.islock != 1 || v.planelevel > planetier()) return;
  const char* reason = curtype == weapontype::armour ? "armour_unlock"
                       : curtype == weapontype::miss ? "mission_unlock"
                                                     : "gun_unlock";
  switch (v.unlocktype) {
    case 2: {
      const PieceData* pd =
          MenuDataController::instance ? MenuDataController::instance->Getpiece(v.id) : nullptr;
      if (!pd) return;
      // Set before paying, because the panel opened on failure is given this piece.
      curpiece = *pd;
      if (!prefs->DecPiece(curpiece.id, v.unlocknum)) {
        Sound(AudioType::UI_pophit);
        if (hub) hub->enable_getpieceui(curpiece);
        return;
      }
      Sound(AudioType::UI_BUY);
      lock.islock = 0;
      prefs->savepieceflag(curpiece.id);
      break;
    }
    case 1:
      if (!prefs->DecMoney(v.unlocknum, reason)) {
        Sound(AudioType::UI_BTN1);
        if (hub) hub->enable_chargeui(0);
        return;
      }
      Sound(AudioType::UI_BUY);
      lock.islock = 0;
      break;
    case 0:
      if (!prefs->DecDiamond(v.unlocknum, reason)) {
        Sound(AudioType::UI_BTN1);
        if (hub) hub->enable_chargeui(1);
        return;
      }
      Sound(AudioType::UI_BUY);
      lock.islock = 0;
      break;
    // An unknown unlock type leaves before anything is saved or fitted.
    default:
      return;
  }
  savelock();
  // infoshow does not touch the lock marks in the list, so this one is hidden here.
  ShowSprite(scrolllock[static_cast<size_t>(shownum)].get(), false);
  infoshow();
  switch (curtype) {
    case weapontype::gun:
      prefs->saveitemachi(3, 1);
      break;
    case weapontype::longrange:
      prefs->saveitemachi(4, 1);
      break;
    case weapontype::multiple:
      prefs->saveitemachi(5, 1);
      break;
    default:
      break;
  }
  // A newly unlocked item is fitted at once. This must follow the change of islock, or owned would
  // refuse it.
  OnClickequipedBtn(nullptr);
}

void WeaponItem::OnClickpiecebtn(GameObject*) {
  if (shownum < 0 || shownum >= itemcount()) return;
  const ItemView v = item(shownum);
  // The icon that carries this button also stands for coins and diamonds, so the click counts just
  // for items paid in pieces.
  if (v.unlocktype != 2 || !MenuDataController::instance) return;
  const PieceData* pd = MenuDataController::instance->Getpiece(v.id);
  if (!pd) return;
  curpiece = *pd;
  Sound(AudioType::UI_pophit);
  if (MenuUIController::instance) MenuUIController::instance->enable_getpieceui(curpiece);
}

namespace {

// Builders of the page's widgets, in the page's units.
GameObject* Node(engine::Transform* parent, const std::string& name, float x, float y) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({x, y, 0.0f});
  return go;
}

engine::Sprite* MakeSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                           float x, float y, float w, float h, int depth,
                           engine::Pivot pivot = engine::Pivot::Center) {
  auto* s = Node(parent, name, x, y)->AddComponent<engine::Sprite>();
  s->spriteName = sprite;
  s->SetDimensions(w, h);
  s->depth = depth;
  s->pivot = pivot;
  return s;
}

engine::Label* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text, float x,
                         float y, float w, float size, int depth,
                         engine::TextAlignment align = engine::TextAlignment::Center) {
  auto* l = Node(parent, name, x, y)->AddComponent<engine::Label>();
  l->text = text;
  l->fontSize = size;
  l->alignment = align;
  // The pivot follows the alignment, so x means the left edge, the right edge or the centre of the
  // text.
  l->pivot = align == engine::TextAlignment::Left    ? engine::Pivot::Left
             : align == engine::TextAlignment::Right ? engine::Pivot::Right
                                                     : engine::Pivot::Center;
  l->SetDimensions(w, size * 1.3f);
  l->depth = depth;
  return l;
}

// A group shown and hidden by its opacity.
engine::Widget* MakeArea(engine::Transform* parent, const std::string& name) {
  auto* w = Node(parent, name, 0.0f, 0.0f)->AddComponent<engine::Widget>();
  w->SetDimensions(1.0f, 1.0f);
  // Starts invisible until showarea or infoshow raises the opacity.
  w->SetAlpha(0.0f);
  return w;
}

// A button face with a caption; its handler is bound when the tab starts.
engine::EventListener* MakeButton(engine::Transform* parent, const std::string& name, const std::string& face,
                                  const std::string& caption, float x, float y, float w,
                                  engine::Sprite** faceout) {
  engine::Sprite* s = MakeSprite(parent, name, face, x, y, w, 44.0f, 3);
  // Callers that change the face later ask for the sprite here; the others pass null.
  if (faceout) *faceout = s;
  engine::Label* l = MakeLabel(s->transform(), "caption", caption, 0.0f, 0.0f, w - 10.0f, 22.0f, 4);
  l->color = Color(0.12f, 0.1f, 0.06f, 1.0f);
  return engine::EventListener::Get(s->gameObject());
}

// stats tells how many of the captions are used; the remaining ones are empty.
struct KindLook {
  int stats;
  std::array<const char*, WeaponItem::kStats> captions;
};

KindLook LookOf(weapontype kind) {
  switch (kind) {
    case weapontype::armour:
      return {2, {"Health", "Defence", "", ""}};
    case weapontype::miss:
      return {1, {"Lures carried", "", "", ""}};
    default:
      return {4, {"Damage", "Piercing", "Ammunition", "Reload (s)"}};
  }
}

}  // namespace

// Creates the tab under parent and returns its component. The tab has no item data until enable is
// called.
WeaponItem* WeaponItem::Build(engine::Transform* parent, weapontype kind) {
  using engine::Pivot;
  using engine::TextAlignment;
  GameObject* page = Node(parent, "page" + std::to_string(static_cast<int>(kind)), 0.0f, 0.0f);
  WeaponItem* wi = page->AddComponent<WeaponItem>();
  wi->curtype = kind;
  engine::Transform* t = page->transform();
  const bool lure = kind == weapontype::miss;

  // Detail.
  MakeSprite(t, "detailframe", "panel", 0.0f, 6.0f, 620.0f, 206.0f, 1);
  wi->showpic = MakeSprite(t, "showpic", "", -215.0f, 54.0f, 92.0f, 92.0f, 2);
  wi->equipedflag = MakeSprite(t, "equipedflag", "check", -168.0f, 88.0f, 30.0f, 30.0f, 3);
  auto* anim = wi->equipedflag->gameObject()->AddComponent<engine::TweenScale>();
  anim->from = {1.8f, 1.8f, 1.0f};
  anim->to = {1.0f, 1.0f, 1.0f};
  anim->duration = 0.3f;
  // Disabled so that it does not play on creation; OnClickequipedBtn starts it.
  anim->enabled = false;
  wi->equipedAnima = anim;
  wi->weaponname = MakeLabel(t, "weaponname", "", -215.0f, -8.0f, 176.0f, 21.0f, 3);
  wi->levellabel = MakeLabel(t, "levellabel", "", -215.0f, -33.0f, 176.0f, 19.0f, 3);
  for (int i = 0; i < kLevels; ++i) {
    // Spaces the pips 15 units apart around x = -215: pip 0 sits at -282.5 and pip 9 at -147.5.
    const float x = -215.0f + (static_cast<float>(i) - 4.5f) * 15.0f;
    // A dark dot lies under the lit pip, so unreached levels remain visible. Lures get no dark
    // dots, and their lit pips stay disabled.
    if (!lure)
      MakeSprite(t, "levelpip" + std::to_string(i), "dot", x, -55.0f, 11.0f, 11.0f, 2)->color =
          Color(0.25f, 0.28f, 0.34f, 1.0f);
    engine::Sprite* pip = MakeSprite(t, "levelflag" + std::to_string(i), "dot", x, -55.0f, 11.0f, 11.0f, 3);
    pip->color = Color(0.98f, 0.84f, 0.24f, 1.0f);
    pip->enabled = false;
    wi->levelflag[i] = pip;
  }
  if (lure) {
    wi->levellabel->enabled = false;
  }
  for (int i = 0; i < kStars; ++i)
    wi->forstars[i] = MakeSprite(t, "star" + std::to_string(i), "JS_xing2",
                                 -215.0f + (static_cast<float>(i) - 2.0f) * 22.0f, -80.0f, 20.0f, 20.0f, 3);

  const KindLook look = LookOf(kind);
  for (int i = 0; i < look.stats; ++i) {
    // Rows run downwards 32 units apart: 84, 52, 20 and -12.
    const float y = 84.0f - 32.0f * static_cast<float>(i);
    MakeLabel(t, "attname" + std::to_string(i), look.captions[static_cast<size_t>(i)], -115.0f, y, 112.0f,
              17.0f, 3, TextAlignment::Left);
    if (!lure) {
      MakeSprite(t, "attback" + std::to_string(i), "bar_bg", -2.0f, y, 130.0f, 14.0f, 2, Pivot::Left);
      engine::Sprite* bar =
          MakeSprite(t, "attslider" + std::to_string(i), "bar_fill", -2.0f, y, 130.0f, 14.0f, 3, Pivot::Left);
      bar->fillAmount = 0.0f;
      wi->Attslider[i] = bar;
    }
    // Without a bar in between, the value for lures moves left, from 138 to 20.
    wi->Attinfolabel[i] = MakeLabel(t, "attinfo" + std::to_string(i), "", lure ? 20.0f : 138.0f, y, 160.0f,
                                    17.0f, 3, TextAlignment::Left);
  }

  // Action areas.
  const float ay = -62.0f;
  wi->forbidewi = MakeArea(t, "forbidewi");
  engine::Transform* fa = wi->forbidewi->transform();
  MakeSprite(fa, "lock", "lock", -95.0f, ay, 20.0f, 24.0f, 3);
  MakeLabel(fa, "needs", "Needs a fighter of tier", -78.0f, ay, 230.0f, 19.0f, 3, TextAlignment::Left);
  wi->forbidenum = MakeLabel(fa, "forbidenum", "", 140.0f, ay, 60.0f, 22.0f, 3, TextAlignment::Left);
  wi->forbidenum->color = Color(0.91f, 0.79f, 0.0f, 1.0f);

  wi->lockwi = MakeArea(t, "lockwi");
  engine::Transform* la = wi->lockwi->transform();
  wi->lockflag = MakeSprite(la, "lockflag", "CZ_jinBi_02", -95.0f, ay, 32.0f, 25.0f, 3);
  // The price icon itself is the button that opens the piece panel.
  wi->piecebtn = engine::EventListener::Get(wi->lockflag->gameObject());
  wi->locknum = MakeLabel(la, "locknum", "", -72.0f, ay, 120.0f, 21.0f, 3, TextAlignment::Left);
  wi->unlockbtn = MakeButton(la, "unlockbtn", "button", "Unlock", 235.0f, ay, 120.0f, nullptr);

  wi->unlockwi = MakeArea(t, "unlockwi");
  engine::Sprite* fitface = nullptr;
  wi->equipedbtn =
      MakeButton(wi->unlockwi->transform(), "equipedbtn", "JS_anNiu", "Fit", -55.0f, ay, 120.0f, &fitface);
  wi->equipedbtnflag = fitface;

  // The fit and upgrade areas can be visible together, so the coin, price and button here stand to
  // the right of the fit button.
  wi->upgradewi = MakeArea(t, "upgradewi");
  engine::Transform* ua = wi->upgradewi->transform();
  MakeSprite(ua, "coin", "CZ_jinBi_02", 86.0f, ay, 28.0f, 22.0f, 3);
  wi->upgradenum = MakeLabel(ua, "upgradenum", "", 104.0f, ay, 70.0f, 21.0f, 3, TextAlignment::Left);
  wi->upgradebtn = MakeButton(ua, "upgradebtn", "button", "Upgrade", 235.0f, ay, 120.0f, nullptr);

  // List: three entries in view, the arrows beside it, the scroll bar below.
  GameObject* view = Node(t, "scrollview", 0.0f, -150.0f);
  auto* clip = view->AddComponent<engine::Panel>();
  clip->depth = 13;
  clip->clipping = true;
  // The width of 540 holds three entries at their spacing of 180.
  clip->clipSize = {540.0f, 66.0f};
  auto* sv = view->AddComponent<engine::ScrollView>();
  sv->movement = engine::ScrollMovement::Horizontal;
  GameObject* content = Node(view->transform(), "content", 0.0f, 0.0f);
  sv->content = content->transform();
  wi->planescrollview = sv;
  for (int i = 0; i < kEntries; ++i) {
    // The first entry is centred at -180, the left of the three places in view. onclickitemBtn
    // relies on these names.
    engine::Sprite* face =
        MakeSprite(content->transform(), "item" + std::to_string(i + 1), "GY_huaDongTiaoAnNiu",
                   -180.0f + 180.0f * static_cast<float>(i), 0.0f, 170.0f, 54.0f, 1);
    wi->scrollsprite[i] = face;
    wi->itembtn[i] = engine::EventListener::Get(face->gameObject());
    wi->scrollname[i] = MakeLabel(face->transform(), "name", "", 0.0f, -2.0f, 156.0f, 18.0f, 2);
    wi->scrolllock[i] = MakeSprite(face->transform(), "lock", "lock", -70.0f, 12.0f, 16.0f, 19.0f, 3);
    wi->selectFlag[i] = MakeSprite(face->transform(), "selectflag", "check", 70.0f, 13.0f, 22.0f, 22.0f, 3);
  }
  // The two lures fit the view: no scroll bar, no arrows.
  if (lure) return wi;
  engine::Sprite* track = MakeSprite(t, "scrollbar", "bar_bg", 0.0f, -188.0f, 540.0f, 8.0f, 2);
  auto* bar = track->gameObject()->AddComponent<engine::ScrollBar>();
  bar->foreground = MakeSprite(track->transform(), "thumb", "bar_fill_blue", 0.0f, 0.0f, 100.0f, 8.0f, 3);
  // The thumb covers the share of entries in view: 3 / 10 = 0.3 for guns and 3 / 8 = 0.375 for the
  // other kinds.
  bar->barSize = 3.0f / (kind == weapontype::gun ? 10.0f : 8.0f);
  // Keeps the arrows in step with the bar, whether an arrow press or a drag moved it.
  bar->onChange.Add(wi, [wi] { wi->ChangeScroll(); });
  sv->horizontalScrollBar = bar;
  wi->planescroll = bar;
  wi->leftflag = MakeSprite(t, "leftbtn", "arrow", -296.0f, -150.0f, 34.0f, 40.0f, 3);
  // Both arrows use the same picture, turned a quarter to one side here and to the other side
  // below.
  wi->leftflag->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  wi->leftbtn = engine::EventListener::Get(wi->leftflag->gameObject());
  wi->rightflag = MakeSprite(t, "rightbtn", "arrow", 296.0f, -150.0f, 34.0f, 40.0f, 3);
  wi->rightflag->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  wi->rightbtn = engine::EventListener::Get(wi->rightflag->gameObject());
  // Draws the thumb and the arrows at the list's start.
  bar->SetValue(1.0f);
  // Coming from 1, this is a change of value even if the bar already stood at 0 before.
  bar->SetValue(0.0f);
  return wi;
}
