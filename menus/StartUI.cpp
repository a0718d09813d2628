/*
 * Fills and runs the pop-up shown before a level. enable shows it and has init_ui_info copy the
 * chosen level's record and saved progress into the labels, stars and drop slots; the start button
 * then works from that kept copy, so the panel must be filled before a click. A successful start
 * pays the energy, records the level in GlobalInf and asks the menu hub for the next scene. Build
 * creates the whole tree in code, and fills the widget lists in the order init_ui_info indexes
 * them.
 */
#include "menus/StartUI.h"

#include <cstdio>
#include <string>

#include "CommonBase/AdsManager.h"
#include "CommonBase/Platform.h"
#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/LevelStarText.h"
#include "foundation/MenuDataController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuBackController.h"
#include "menus/MenuUIController.h"
#include "menus/Blueprint_item.h"

using engine::GameObject;
using engine::Vector3;

void StartUI::Start() {
  if (startbtn) startbtn->onClick.Add(this, [this](GameObject* clicked) { OnClickstartBtn(clicked); });
  if (closebtn)
    closebtn->onClick.Set(this, [](GameObject* clicked) {
      if (clicked && AudioController::instance) AudioController::instance->play(AudioType::UI_BTN, 0.0f);
      if (MenuBackController::instance) MenuBackController::instance->BackFun();
    });
}

void StartUI::enable(int curlv) {
  Show(true);
  init_ui_info(curlv);
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void StartUI::disable() {
  Show(false);
}

// Without the saved data or the level tables, or with a level outside the table, it returns early
// and the widgets keep their former contents.
void StartUI::init_ui_info(int num) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  const MenuDataController* data = MenuDataController::instance;
  levelnum = num;
  if (!prefs || !data || num < 0 || static_cast<size_t>(num) >= data->levelinfo.size()) return;
  prefs->readAllLevel();
  islevelfirst = prefs->getlevel_first(num);

  // The saved value holds one decimal digit per star condition, the lowest digit for the first
  // row. With 101, rows one and three light up and `won` ends at 2. A level with no saved entry
  // counts as 0, no stars.
  int s = static_cast<size_t>(num) < prefs->levelstar.size() ? prefs->levelstar[static_cast<size_t>(num)] : 0;
  int won = 0;
  for (size_t k = 0; k < smallstar.size(); ++k) {
    const bool achieved = s % 10 != 0;
    if (smallstar[k]) smallstar[k]->SetActive(achieved);
    won += achieved ? 1 : 0;
    s /= 10;
  }
  // The big stars show how many were won, not which ones: two wins light the first two, whatever
  // rows they came from.
  for (size_t k = 0; k < bigstar.size(); ++k)
    if (bigstar[k]) bigstar[k]->SetActive(static_cast<int>(k) < won);

  curlevelinfo = data->levelinfo[static_cast<size_t>(num)];
  for (size_t k = 0; k < starinfo.size(); ++k) {
    if (!starinfo[k]) continue;
    // A row without a valid star id still gets its text, built from a default LevelStar, so no
    // text of the previous level stays behind.
    const int id = k < curlevelinfo.starid.size() ? curlevelinfo.starid[k] : -1;
    const LevelStar star = id >= 0 && static_cast<size_t>(id) < data->starinfo.size()
                               ? data->starinfo[static_cast<size_t>(id)]
                               : LevelStar{};
    starinfo[k]->text = LevelStarText::Row(static_cast<int>(k) + 1, star);
  }
  if (energylabel) {
    char cost[16];
    std::snprintf(cost, sizeof cost, "-%d", curlevelinfo.energy);
    energylabel->text = cost;
  }
  if (explabel) explabel->text = std::to_string(curlevelinfo.success_exp);
  if (moneylabel) moneylabel->text = std::to_string(curlevelinfo.success_gold);
  // Levels count from 0 and come in groups of six: 7 gives 7 / 6 + 1 = 2 and 7 % 6 + 1 = 2, so
  // "level2-2".
  if (titlename) titlename->text = "level" + std::to_string(num / 6 + 1) + "-" + std::to_string(num % 6 + 1);

  for (size_t k = 0; k < getobj.size(); ++k) {
    if (!getobj[k]) continue;
    const int dropid = k < curlevelinfo.dropitem.size() ? curlevelinfo.dropitem[k].dropid : -1;
    // A drop that names no piece of the list shows no slot.
    const PieceData* piece = dropid == -1 ? nullptr : data->Getdroppiece(dropid);
    getobj[k]->SetActive(piece != nullptr);
    if (piece && k < getpieceitem.size() && getpieceitem[k]) getpieceitem[k]->enable(*piece, 1);
  }
}

// The energy is taken before anything else is recorded, so a start that can't be paid leaves the
// game mode and current level untouched and opens the charge screen with 2 instead.
void StartUI::OnClickstartBtn(GameObject*) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  MenuUIController* hub = MenuUIController::instance;
  if (!prefs || !hub) return;
  AdsManager* ads = AdsManager::Instance();
  if (ads) ads->HideBanner();
  if (!prefs->DecEnergy(curlevelinfo.energy)) {
    if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN1, 0.0f);
    hub->enable_chargeui(2);
    return;
  }
  // islevelfirst was read when the panel was filled, so event 0 is sent only if the level was
  // marked as first then; event 1 goes out on each paid start.
  if (islevelfirst == 1) {
    Platform::zelkEvent_level(levelnum, 0);
    prefs->SetLevel_first(levelnum);
  }
  Platform::zelkEvent_level(levelnum, 1);
  // Mode and level are set before nextscene, so they are already in place for whatever the scene
  // change loads.
  GlobalInf::gamemode = TASKMODE::level;
  GlobalInf::CurrentLevel = levelnum;
  hub->nextscene();
  if (ads) ads->ShowInterstial();
}

GameObject* StartUI::Build() {
  GameObject* go = GameObject::Create("StartUI");
  go->AddComponent<engine::Panel>()->depth = 14;
  auto* panel = go->AddComponent<StartUI>();
  engine::Transform* t = go->transform();
  ResultLayout::Picture("shade", t, "white", Vector3::zero(), 4000, 4000)->color =
      engine::Color(0.02f, 0.04f, 0.08f, 0.7f);
  engine::EventListener::Get(ResultLayout::Group("cover", t, Vector3::zero(), 4000, 4000)->gameObject());
  engine::Sprite* frame = ResultLayout::Picture("frame", t, "panel", Vector3(0, -25, 0), 540, 380);
  engine::Transform* f = frame->transform();

  panel->titlename = ResultLayout::Text("titlename", f, Vector3(0, 160, 0), 300, 28, "level1-1");
  panel->titlename->depth = 2;
  engine::Sprite* close = ResultLayout::Picture("closebtn", f, "close", Vector3(245, 165, 0), 40, 40);
  close->depth = 3;
  panel->closebtn = engine::EventListener::Get(close->gameObject());

  for (int k = 0; k < 3; ++k) {
    // Places the three stars at x -56, 0 and 56, the middle one 8 units higher.
    const Vector3 pos(-56.0f + 56.0f * static_cast<float>(k), k == 1 ? 118.0f : 110.0f, 0.0f);
    engine::Sprite* holder = ResultLayout::Picture("bigstarbg", f, "star_grey", pos, 48, 48);
    holder->depth = 2;
    engine::Sprite* star =
        ResultLayout::Picture("bigstar", holder->transform(), "JS_xing2", Vector3::zero(), 48, 48);
    star->depth = 3;
    panel->bigstar.push_back(star->gameObject());
  }
  for (int k = 0; k < 3; ++k) {
    const float y = 66.0f - 32.0f * static_cast<float>(k);
    ResultLayout::Picture("row", f, "JS_wenZiKuangB_TZ", Vector3(0, y, 0), 480, 28)->depth = 2;
    engine::Sprite* holder =
        ResultLayout::Picture("smallstarbg", f, "star_grey", Vector3(-220, y, 0), 22, 22);
    holder->depth = 3;
    engine::Sprite* star =
        ResultLayout::Picture("smallstar", holder->transform(), "JS_xing2", Vector3::zero(), 22, 22);
    star->depth = 4;
    panel->smallstar.push_back(star->gameObject());
    engine::Label* label = ResultLayout::Text("starinfo", f, Vector3(20, y, 0), 440, 18);
    label->alignment = engine::TextAlignment::Left;
    label->depth = 4;
    panel->starinfo.push_back(label);
  }

  // Rewards on the left, piece drops on the right.
  ResultLayout::Text("rewards", f, Vector3(-130, -34, 0), 200, 18, "Rewards",
                     engine::Color(1, 0.85f, 0.4f, 1))
      ->depth = 2;
  GameObject* expbox = nullptr;
  panel->explabel = ResultLayout::RewardBox("exp", f, Vector3(-170, -78, 0), "JS_xing2", &expbox);
  // The experience box has no picture of its own: the icon RewardBox made is hidden and an "EXP"
  // caption takes its place.
  expbox->transform()->Find("icon")->gameObject()->SetActive(false);
  ResultLayout::Text("caption", expbox->transform(), Vector3::zero(), 54, 18, "EXP");
  panel->moneylabel = ResultLayout::RewardBox("money", f, Vector3(-90, -78, 0), "CZ_jinBi_02");
  ResultLayout::Text("drops", f, Vector3(130, -34, 0), 200, 18, "Drops", engine::Color(1, 0.85f, 0.4f, 1))
      ->depth = 2;
  for (int k = 0; k < 2; ++k) {
    Piece_item* item =
        Piece_item::Build("getobj" + std::to_string(k + 1), f, Vector3(90.0f + 80.0f * k, -78, 0), 54, true);
    // Both lists grow together, so getobj[k] and getpieceitem[k] are the same slot, as
    // init_ui_info expects.
    panel->getobj.push_back(item->gameObject());
    panel->getpieceitem.push_back(item);
  }

  engine::EventListener* start = ResultLayout::Button("startbtn", f, Vector3(-20, -165, 0), 180, 54, "Start");
  panel->startbtn = start;
  ResultLayout::Picture("energy", f, "CZ_0_3", Vector3(98, -165, 0), 30, 30)->depth = 2;
  panel->energylabel = ResultLayout::Text("energylabel", f, Vector3(140, -165, 0), 60, 24, "-4");
  panel->energylabel->alignment = engine::TextAlignment::Left;
  panel->energylabel->depth = 2;
  go->SetActive(false);
  return go;
}
