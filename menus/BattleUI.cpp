/*
 * Runs the campaign map: a scrolling row of islands that can be entered, bought or are still out
 * of reach. enable() reads the saved progress, draws each island and scrolls to the current one. A
 * tap goes through island_click(), which opens the level list, shows a hint or raises the purchase
 * confirmation; conformindex carries the chosen island from there to the buy button. The arrows do
 * not move the bar themselves but set up a timed scroll that Update() carries out. The island
 * widgets sit in parallel lists indexed by island number, filled in that order by Build().
 */
#include "menus/BattleUI.h"

#include <algorithm>
#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/MenuBackController.h"
#include "menus/MenuUIController.h"

using engine::GameObject;

namespace {

// Levels are numbered from 0 across all islands, so level / 6 is the island: level 13 lies on
// island 2, whose first level is 12.
constexpr int kLevelsPerIsland = 6;
// Seconds for one full arrow step; shorter moves get a proportional part of it.
constexpr float kScrollTime = 0.5f;
// Change of the bar value per second, which comes to 0.2 over a full step.
constexpr float kScrollRate = 0.4f;
// The hint of an island not reached yet (`hitinfoid` battlelock).
constexpr int kHintBattlelock = 1;

void Sound(AudioType type) {
  if (AudioController::instance) AudioController::instance->play(type, 0.0f);
}

void SetAlpha(const engine::Ref<engine::Widget>& widget, float alpha) {
  if (widget) widget->SetAlpha(alpha);
}

}  // namespace

void BattleUI::Start() {
  for (const engine::Ref<engine::EventListener>& btn : islandbtns)
    if (btn) btn->onClick.Add(this, [this](GameObject* clicked) { OnClickisland(clicked); });
  if (lastbtn) lastbtn->onClick.Set(this, [this](GameObject* clicked) { OnClicklastBtn(clicked); });
  if (nextbtn) nextbtn->onClick.Set(this, [this](GameObject* clicked) { OnClicknextBtn(clicked); });
  if (buybtn) buybtn->onClick.Set(this, [this](GameObject* clicked) { OnClickbuyBtn(clicked); });
  if (closebtn) closebtn->onClick.Set(this, [this](GameObject* clicked) { OnClickcloseBtn(clicked); });
  if (scrollbar) scrollbar->onChange.Set(this, [this] { ChangeScroll(); });
  // The delay is taken from the length of the current frame, so the bar is placed about two frames
  // later.
  Invoke("initscroll", 2.0f * engine::Time::deltaTime, [this] { initscroll(); });
}

// Puts the bar at the current level's island, using the cur_level_num set by init_ui_info(). Level
// 8 gives 8 / 6 = 1, the second entry of initbar; the clamp keeps the index inside the array.
void BattleUI::initscroll() {
  SetScrollValue(-1.0f);
  SetScrollValue(
      initbar[static_cast<size_t>(std::clamp(cur_level_num / kLevelsPerIsland, 0, islandcount - 1))]);
  ChangeScroll();
}

float BattleUI::ScrollValue() const {
  return scrollbar ? scrollbar->value() : 0.0f;
}

void BattleUI::SetScrollValue(float value) {
  if (scrollbar) scrollbar->SetValue(value);
}

// Points into the live progress array and is not a copy, so an unlock shows up at the next read.
// Null while there is no MenuPlayerprefs, which callers must test.
const std::array<int32_t, BattleUI::islandcount>* BattleUI::levelinfo() const {
  return MenuPlayerprefs::instance ? &MenuPlayerprefs::instance->biglevelinfo : nullptr;
}

// Null while there is no MenuDataController. The list is as long as the loaded table made it, so
// callers also compare the island number with its size.
const std::vector<levellock>* BattleUI::levellockinfo() const {
  return MenuDataController::instance ? &MenuDataController::instance->levellockinfo : nullptr;
}

void BattleUI::enable() {
  Show(true);
  init_ui_info();
}

void BattleUI::disable() {
  Show(false);
}

void BattleUI::init_ui_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  // Refreshes the saved progress first; the level numbers, island values and star total below are
  // read after it.
  prefs->readAllLevel();
  // The clamp to the last existing level keeps the island index in range in the divisions that
  // follow.
  cur_level_num = std::clamp(prefs->curgamelevel, 0, islandcount * kLevelsPerIsland - 1);
  next_level = std::clamp(prefs->nextlevel, 0, islandcount * kLevelsPerIsland - 1);
  // Must come after cur_level_num is set, because changelevel() uses it to tell a reachable locked
  // island from one still ahead.
  for (int i = 0; i < islandcount; ++i) changelevel(i);
  SetScrollValue(initbar[static_cast<size_t>(cur_level_num / kLevelsPerIsland)]);
  // The arrows follow the bar's changes; a bar that kept its value shows them here.
  ChangeScroll();
  if (allstarlabel) allstarlabel->text = std::to_string(prefs->GetAllstar());
}

// Redraws one island from its saved value. Stars and requirement take the same place on the map,
// so exactly one of the two is made visible. The lists are checked one by one, and a missing
// widget just skips its part.
void BattleUI::changelevel(int id) {
  const auto* values = levelinfo();
  if (!values || id < 0 || id >= islandcount) return;
  const size_t i = static_cast<size_t>(id);
  const int32_t value = (*values)[i];
  engine::Texture* flag = i < islandflags.size() ? islandflags[i].get() : nullptr;
  engine::Widget* stars = i < starwis.size() ? starwis[i].get() : nullptr;
  engine::Widget* require = i < requirewi.size() ? requirewi[i].get() : nullptr;
  if (PrefsKeys::IslandUnlocked(value)) {
    if (flag) flag->color = engine::Color::white();
    if (require) require->SetAlpha(0.0f);
    if (stars) stars->SetAlpha(1.0f);
    // 18 is six levels with three stars each.
    if (i < starlabels.size() && starlabels[i])
      starlabels[i]->text = std::to_string(callevel_star(value)) + "/18";
    return;
  }
  // A locked island is tinted only while the player has not reached it. At level 13 island 2 (from
  // level 12) keeps its normal colour and can be bought, while island 3 (from level 18) gets
  // lockcolor.
  if (flag) flag->color = cur_level_num < kLevelsPerIsland * id ? lockcolor : engine::Color::white();
  if (require) require->SetAlpha(1.0f);
  if (stars) stars->SetAlpha(0.0f);
  const auto* locks = levellockinfo();
  if (i < requirelabel.size() && requirelabel[i] && locks && i < locks->size())
    requirelabel[i]->text = "Require " + std::to_string((*locks)[i].maxstar);
}

int BattleUI::callevel_star(int value) {
  return PrefsKeys::IslandStars(value);
}

void BattleUI::OnClickisland(GameObject* btn) {
  if (!btn) return;
  for (int i = 0; i < islandcount; ++i) {
    // The island is found by object name: "btn1" is island 0. BuildIsland() gives these names, so
    // the two must change together.
    if (btn->name == "btn" + std::to_string(i + 1)) {
      island_click(i);
      return;
    }
  }
}

// Three outcomes: an open island leads to its level list and hides the map, one not reached yet
// gives a hint, and one reached but locked raises the confirmation.
void BattleUI::island_click(int num) {
  const auto* values = levelinfo();
  if (!values || num < 0 || num >= islandcount) return;
  MenuUIController* hub = MenuUIController::instance;
  if (PrefsKeys::IslandUnlocked((*values)[static_cast<size_t>(num)])) {
    Sound(AudioType::UI_BTN);
    if (hub) hub->enable_levelui(num);
    disable();
    return;
  }
  Sound(AudioType::UI_pophit);
  // The same test as the tint in changelevel(), so the islands drawn as out of reach are the ones
  // that answer with the hint.
  if (cur_level_num < kLevelsPerIsland * num) {
    if (hub) hub->enable_hitinfoui(kHintBattlelock, "");
    return;
  }
  // Remembers the island for OnClickbuyBtn(), which gets no number of its own from the button.
  conformindex = num;
  isshowconform = true;
  SetAlpha(confirmwi, 1.0f);
  ResultLayout::PlayPop(confirmani.get(), true);
  if (MenuBackController::instance)
    MenuBackController::instance->ChangeMenuUIstate(MenuUIState::confirm_unlocklevel);
  const auto* locks = levellockinfo();
  // Without a lock entry the price and requirement texts keep their former contents;
  // OnClickbuyBtn() makes the same check and then sells nothing.
  if (!locks || static_cast<size_t>(num) >= locks->size()) return;
  const levellock& lock = (*locks)[static_cast<size_t>(num)];
  if (reqlabel) reqlabel->text = "Require " + std::to_string(lock.maxstar);
  if (spendnumlabel) spendnumlabel->text = "spend " + std::to_string(lock.moneybuy);
}

// Sells the island stored in conformindex. All lookups are checked before any coins are taken, and
// the outcome hangs on DecMoney(): true unlocks the island, false leads to the charge window.
void BattleUI::OnClickbuyBtn(GameObject*) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const auto* locks = levellockinfo();
  const auto* values = levelinfo();
  if (!prefs || !locks || !values || conformindex < 0 || conformindex >= islandcount ||
      static_cast<size_t>(conformindex) >= locks->size())
    return;
  // An island already open is not sold again (a second buy would take the coins twice and mark
  // the island twice).
  if (PrefsKeys::IslandUnlocked((*values)[static_cast<size_t>(conformindex)])) return;
  isshowconform = false;
  if (prefs->DecMoney((*locks)[static_cast<size_t>(conformindex)].moneybuy, "level")) {
    Sound(AudioType::UI_BUY);
    prefs->Setlevelunlock();
    // Has to follow Setlevelunlock(), since it draws from the saved island value.
    changelevel(conformindex);
    if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
    Platform::zelkEvent_buylevel(conformindex);
  } else {
    Sound(AudioType::UI_BTN1);
    if (MenuUIController::instance) MenuUIController::instance->enable_chargeui(0);
  }
  // Both outcomes hide the confirmation at once, without the closing clip that the close button
  // plays.
  SetAlpha(confirmwi, 0.0f);
}

void BattleUI::OnClickcloseBtn(GameObject*) {
  // The flag drops with the first tap, so further taps during the closing clip neither replay it
  // nor schedule another confirmClose().
  if (!isshowconform) return;
  isshowconform = false;
  Sound(AudioType::UI_BTN);
  const float length = ResultLayout::PlayPop(confirmani.get(), false);
  // The window has to stay visible while the clip plays, so hiding it waits for the clip's length.
  Invoke("confirmClose", length, [this] { confirmClose(); });
}

void BattleUI::confirmClose() {
  // Drops a call still waiting from the close button, so that calling this directly does not lead
  // to a second run and a second BackMenuUIstate().
  CancelInvoke("confirmClose");
  isshowconform = false;
  SetAlpha(confirmwi, 0.0f);
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
}

void BattleUI::OnClicklastBtn(GameObject*) {
  const float value = ScrollValue();
  // Taps are ignored during a running scroll, since a new target would be worked out from a
  // half-finished position.
  if (scrollmoveflag || value <= 0.0f) return;
  Sound(AudioType::UI_BTN1);
  // Less than a full step remains, so the scroll ends at 0 and the time shrinks with the distance:
  // half a step away takes 0.25 s instead of 0.5 s, at the same speed.
  if (value < scrollstep)
    StartScroll(0.0f, -kScrollRate, value / scrollstep * kScrollTime);
  else
    StartScroll(value - scrollstep, -kScrollRate, kScrollTime);
}

void BattleUI::OnClicknextBtn(GameObject*) {
  const float value = ScrollValue();
  if (scrollmoveflag || value >= 1.0f) return;
  Sound(AudioType::UI_BTN1);
  // The mirror case at the right end: the rest of the way to 1 sets the time.
  if (scrollstep > 1.0f - value)
    StartScroll(1.0f, kScrollRate, (1.0f - value) / scrollstep * kScrollTime);
  else
    StartScroll(value + scrollstep, kScrollRate, kScrollTime);
}

// Only records the move; Update() performs it. The sign of rate must point towards target, because
// the target is not looked at until the time is up.
void BattleUI::StartScroll(float target, float rate, float span) {
  scrollmoveflag = true;
  starttime = engine::Time::time;
  intaltime = span;
  scrollrate = rate;
  endval = target;
}

void BattleUI::Update() {
  if (!scrollmoveflag) return;
  // A finger on the map wins: the arrow's scroll is dropped where it stands, so that it does not
  // pull against the drag.
  if (scrollview && scrollview->isPressed()) {
    scrollmoveflag = false;
    return;
  }
  if (engine::Time::time - starttime < intaltime) {
    SetScrollValue(ScrollValue() + engine::Time::deltaTime * scrollrate);
  } else {
    // Frame times rarely add up to the exact span, so the last step sets the target itself and
    // removes the remaining error.
    SetScrollValue(endval);
    scrollmoveflag = false;
  }
}

// Hides the arrow that has nowhere left to go. The margins of 0.01 at both ends allow for a bar
// that stops just short of 0 or 1, and the alpha is written back only if it differs from 1.
void BattleUI::ChangeScroll() {
  const float value = ScrollValue();
  if (lastwi) {
    if (value < 0.01f)
      lastwi->SetAlpha(0.0f);
    else if (lastwi->alpha() != 1.0f)
      lastwi->SetAlpha(1.0f);
  }
  if (nextwi) {
    if (value > 0.99f)
      nextwi->SetAlpha(0.0f);
    else if (nextwi->alpha() != 1.0f)
      nextwi->SetAlpha(1.0f);
  }
}

void BattleUI::AutoEnterLevel() {
  AutoEnterFexLevel(next_level);
}

// Opens the level list of the island that holds levelid, not the level itself: 13 opens island 2.
// A locked island is left alone, so this path raises neither the hint nor the purchase window. The
// test for negative numbers is needed because -1 / 6 is 0, which would pass as the first island.
void BattleUI::AutoEnterFexLevel(int levelid) {
  const auto* values = levelinfo();
  const int island = levelid / kLevelsPerIsland;
  if (!values || levelid < 0 || island >= islandcount) return;
  if (PrefsKeys::IslandUnlocked((*values)[static_cast<size_t>(island)])) island_click(island);
}

namespace {

using engine::Vector3;

constexpr float kIslandSpacing = 220.0f;

// The unlock confirmation: a shade that takes every tap and the frame with the price.
void BuildConfirmation(BattleUI* map, engine::Transform* parent) {
  GameObject* go = GameObject::Create("confirmwi", parent);
  go->AddComponent<engine::Panel>()->depth = 13;
  auto* cover = go->AddComponent<engine::Widget>();
  cover->SetDimensions(4000.0f, 4000.0f);
  // The whole confirmation is shown and hidden through this one alpha and starts out hidden;
  // island_click() sets it to 1.
  cover->SetAlpha(0.0f);
  engine::EventListener::Get(go);
  map->confirmwi = cover;
  ResultLayout::Picture("shade", go->transform(), "white", Vector3::zero(), 4000.0f, 4000.0f)->color =
      engine::Color(0.02f, 0.04f, 0.08f, 0.6f);
  engine::Sprite* frame =
      ResultLayout::Picture("frame", go->transform(), "panel", Vector3(0, -10, 0), 400, 250);
  map->confirmani = ResultLayout::PopClip(frame->gameObject());
  engine::Transform* f = frame->transform();
  ResultLayout::Text("title", f, Vector3(0, 85, 0), 360, 28, "Unlock the island")->depth = 2;
  map->reqlabel =
      ResultLayout::Text("reqlabel", f, Vector3(0, 38, 0), 360, 24, "", engine::Color(1, 0.85f, 0.4f, 1));
  map->reqlabel->depth = 2;
  ResultLayout::Picture("coin", f, "CZ_jinBi_02", Vector3(-70, -5, 0), 30, 30)->depth = 2;
  map->spendnumlabel = ResultLayout::Text("spendnumlabel", f, Vector3(20, -5, 0), 160, 24);
  map->spendnumlabel->depth = 2;
  map->spendnumlabel->alignment = engine::TextAlignment::Left;
  map->spendnumlabel->transform()->SetLocalPosition(Vector3(35, -5, 0));
  engine::EventListener* buy = ResultLayout::Button("buybtn", f, Vector3(0, -75, 0), 160, 50, "Buy");
  map->buybtn = buy;
  engine::Sprite* close = ResultLayout::Picture("closebtn", f, "close", Vector3(178, 103, 0), 40, 40);
  close->depth = 3;
  map->closebtn = engine::EventListener::Get(close->gameObject());
}

// Island i on the map's content at x: its picture, name, stars and requirement.
void BuildIsland(BattleUI* map, engine::Transform* content, int i, float x) {
  const std::string n = std::to_string(i + 1);
  engine::Widget* button = ResultLayout::Group(("btn" + n).c_str(), content, Vector3(x, 0, 0), 200, 270);
  // The lists have no index of their own: an entry's position is its island number only because
  // Build() calls this for i = 0, 1, 2 and so on, and each list gets one entry per call.
  map->islandbtns.push_back(engine::EventListener::Get(button->gameObject()));
  engine::Transform* b = button->transform();
  GameObject* flagobj = GameObject::Create("island", b);
  flagobj->transform()->SetLocalPosition(Vector3(0, 45, 0));
  auto* flag = flagobj->AddComponent<engine::Texture>();
  flag->textureName = "island_" + n;
  flag->SetDimensions(190, 150);
  map->islandflags.push_back(flag);
  ResultLayout::Text("name", b, Vector3(0, -50, 0), 190, 22, "Island " + n)->depth = 1;
  // Shares its position with the requirement group below; changelevel() shows one and hides the
  // other.
  engine::Widget* stars = ResultLayout::Group("starwi", b, Vector3(0, -88, 0), 160, 32);
  ResultLayout::Picture("star", stars->transform(), "JS_xing2", Vector3(-40, 0, 0), 28, 28)->depth = 1;
  engine::Label* starlabel =
      ResultLayout::Text("starlabel", stars->transform(), Vector3(18, 0, 0), 90, 22, "0/18");
  starlabel->depth = 1;
  map->starwis.push_back(stars);
  map->starlabels.push_back(starlabel);
  engine::Widget* require = ResultLayout::Group("requirewi", b, Vector3(0, -88, 0), 180, 32);
  ResultLayout::Picture("lock", require->transform(), "lock", Vector3(-62, 0, 0), 22, 26)->depth = 1;
  engine::Label* reqlabel = ResultLayout::Text("requirelabel", require->transform(), Vector3(14, 0, 0), 140,
                                               20, "", engine::Color(1, 0.85f, 0.4f, 1));
  reqlabel->depth = 1;
  map->requirewi.push_back(require);
  map->requirelabel.push_back(reqlabel);
}

}  // namespace

// Both arrows use the same picture, turned by 90 degrees one way or the other.
engine::EventListener* BattleUI::ArrowButton(engine::Transform* parent, const char* name, float x, float y,
                                             bool left) {
  engine::Sprite* arrow = ResultLayout::Picture(name, parent, "arrow", Vector3(x, y, 0.0f), 44.0f, 44.0f);
  arrow->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, left ? 90.0f : -90.0f));
  arrow->depth = 5;
  return engine::EventListener::Get(arrow->gameObject());
}

// Assembles the map in code and fills the fields that the other methods work with. The
// confirmation is built last, in a panel of depth 13, above the depth 11 of the scrolled islands.
engine::GameObject* BattleUI::Build() {
  BattleUI* map = Shell<BattleUI>("BattleUI", "Campaign", 10);
  GameObject* go = map->gameObject();
  engine::Transform* t = go->transform();
  const float w = GlobalInf::screenRatioWidth;
  // The top bar's back button serves the map.
  if (engine::Transform* back = t->Find("backbtn")) back->gameObject()->SetActive(false);

  ResultLayout::Picture("allstar", t, "JS_xing2", Vector3(-w * 0.5f + 50, 138, 0), 34, 34)->depth = 1;
  map->allstarlabel = ResultLayout::Text("allstarlabel", t, Vector3(-w * 0.5f + 120, 138, 0), 100, 28, "0");
  map->allstarlabel->alignment = engine::TextAlignment::Left;
  map->allstarlabel->depth = 1;

  // The 130 leaves room for the arrows. Each is 44 wide and centred 32 from the screen edge, so it
  // reaches 54 inwards, while the view starts at 65.
  const float viewW = w - 130.0f;
  const float viewY = -30.0f;
  GameObject* view = GameObject::Create("scrollview", t);
  view->transform()->SetLocalPosition(Vector3(0, viewY, 0));
  view->AddComponent<engine::Widget>()->SetDimensions(viewW, 300);
  auto* clip = view->AddComponent<engine::Panel>();
  clip->depth = 11;
  clip->clipping = true;
  clip->clipSize = {viewW, 300};
  map->scrollview = view->AddComponent<engine::ScrollView>();
  GameObject* content = GameObject::Create("content", view->transform());
  map->scrollview->content = content->transform();
  // Island 0 is centred 110 from the left edge of the view, half a spacing, so its slot begins
  // exactly at that edge and the others follow every 220.
  for (int i = 0; i < islandcount; ++i)
    BuildIsland(map, content->transform(), i,
                -viewW * 0.5f + 110.0f + kIslandSpacing * static_cast<float>(i));

  GameObject* barobj = GameObject::Create("scrollbar", t);
  barobj->transform()->SetLocalPosition(Vector3(0, viewY - 165, 0));
  auto* track = barobj->AddComponent<engine::Sprite>();
  track->spriteName = "bar_bg";
  track->SetDimensions(viewW, 12);
  track->depth = 1;
  auto* bar = barobj->AddComponent<engine::ScrollBar>();
  // The part of the content that fits into the view: a view 880 wide holds four slots of 220,
  // giving 4 / islandcount.
  bar->barSize = viewW / (kIslandSpacing * islandcount);
  bar->foreground =
      ResultLayout::Picture("thumb", barobj->transform(), "bar_fill_blue", Vector3::zero(), viewW, 12);
  bar->foreground->depth = 2;
  bar->foreground->width = viewW * bar->barSize;
  // Starts the thumb at the left end of the track. With a track of 800 and a thumb of 200 the
  // centre is at -300, so both left edges lie at -400.
  bar->foreground->transform()->SetLocalPosition(Vector3((bar->foreground->width - viewW) * 0.5f, 0, 0));
  map->scrollbar = bar;
  map->scrollview->horizontalScrollBar = bar;

  map->lastbtn = ArrowButton(t, "lastbtn", -w * 0.5f + 32, viewY, true);
  // The arrow's own sprite serves as the widget that ChangeScroll() fades, so button and picture
  // are one object.
  map->lastwi = map->lastbtn->GetComponent<engine::Sprite>();
  map->nextbtn = ArrowButton(t, "nextbtn", w * 0.5f - 32, viewY, false);
  map->nextwi = map->nextbtn->GetComponent<engine::Sprite>();
  BuildConfirmation(map, t);
  return go;
}
