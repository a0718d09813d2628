/*
 * Shows one island's page of six level buttons and slides to the neighbouring one. Build fills
 * three lists by fixed indices: page and tween p belong to island p, level button n to island n /
 * 6. enable puts one page in the middle through init_ui_info; an arrow click goes to Slide, which
 * starts two tweens, and Update ends the move by the clock. curbiglevelnum changes already at a
 * slide's start, while scrollmoveflag blocks further arrow clicks until its end.
 */
#include "menus/LevelUI.h"

#include <array>
#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "foundation/PrefsKeys.h"
#include "menus/BattleUI.h"
#include "menus/biglevel.h"
#include "menus/level_item_ui.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kIslands = 8;
constexpr int kLevelsPerIsland = 6;

// An index outside the list gives null, so callers need a single test for both a bad index and an
// empty reference.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get()
                                                                : nullptr;
}

}  // namespace

void LevelUI::Start() {
  if (lastbtn) lastbtn->onClick.Set(this, [this](GameObject* clicked) { onclicklastbtn(clicked); });
  if (nextbtn) nextbtn->onClick.Set(this, [this](GameObject* clicked) { onclicknextbtn(clicked); });
}

void LevelUI::enable(int level_index) {
  Show(true);
  curbiglevelnum = level_index;
  init_ui_info();
  // Drops a slide that closing the panel cut short; otherwise Update would go on to finish it with
  // its old page indices.
  scrollmoveflag = false;
}

void LevelUI::disable() {
  Show(false);
}

void LevelUI::init_ui_info() {
  for (int p = 0; p < static_cast<int>(biglevels.size()); ++p) {
    // A tween still running would move the page away from the place set below.
    if (engine::TweenPosition* tween = At(animaPos, p)) tween->enabled = false;
    biglevel* page = At(biglevels, p);
    if (!page) continue;
    if (p == curbiglevelnum) {
      page->enable();
      page->transform()->SetLocalPosition(Vector3::zero());
    } else {
      page->disable();
    }
  }
  show_info();
}

void LevelUI::show_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (curbiglevelnum < 0 || curbiglevelnum >= kIslands || !prefs) return;
  prefs->readAllLevel();
  const int32_t value = prefs->biglevelinfo[static_cast<size_t>(curbiglevelnum)];
  // The remainder is read as one decimal digit per level, the first level in the units: 210 gives
  // the six buttons 0, 1, 2, 0, 0 and 0.
  int d = value % PrefsKeys::islandunlock;
  for (int n = kLevelsPerIsland * curbiglevelnum; n < kLevelsPerIsland * (curbiglevelnum + 1); ++n) {
    if (level_item_ui* item = At(levelitems, n)) item->showUI(d % 10, prefs->curgamelevel);
    d /= 10;
  }
  if (lastwi) lastwi->SetAlpha(curbiglevelnum < 1 ? 0.0f : 1.0f);
  // The range test comes first, so the last island doesn't read an entry for an island after it.
  const bool nextopen =
      curbiglevelnum + 1 <= kIslands - 1 &&
      PrefsKeys::IslandUnlocked(prefs->biglevelinfo[static_cast<size_t>(curbiglevelnum + 1)]);
  if (nextwi) nextwi->SetAlpha(nextopen ? 1.0f : 0.0f);
}

// Going back, the shown page leaves to the right and the previous one comes in from the left.
void LevelUI::onclicklastbtn(GameObject*) {
  if (curbiglevelnum <= 0 || scrollmoveflag) return;
  Slide(-1, rightpos, leftpos);
}

void LevelUI::onclicknextbtn(GameObject*) {
  if (curbiglevelnum > kIslands - 2 || scrollmoveflag) return;
  Slide(1, leftpos, rightpos);
}

void LevelUI::Slide(int step, Vector3 away, Vector3 from) {
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_BTN1, 0.0f);
  scrollmoveflag = true;
  startindex = curbiglevelnum;
  endindex = curbiglevelnum + step;
  engine::TweenPosition* leaving = At(animaPos, startindex);
  engine::TweenPosition* arriving = At(animaPos, endindex);
  // The tweens last 1.0 s while Update waits 1.1 s, so the leaving page isn't switched off while
  // still moving. timerange has to stay above 0.1.
  const float duration = timerange - 0.1f;
  if (leaving) {
    leaving->from = Vector3::zero();
    leaving->to = away;
    leaving->duration = duration;
    leaving->ResetToBeginning();
  }
  if (arriving) {
    arriving->from = from;
    arriving->to = Vector3::zero();
    arriving->duration = duration;
    arriving->ResetToBeginning();
  }
  // Switched on after its tween has been reset to the far side, so the page doesn't appear in the
  // middle first.
  if (biglevel* page = At(biglevels, endindex)) page->enable();
  // Set before show_info, which fills the buttons and arrows for the arriving page.
  curbiglevelnum = endindex;
  show_info();
  if (leaving) leaving->PlayForward();
  if (arriving) arriving->PlayForward();
  temptime = 0.0f;
}

void LevelUI::Update() {
  if (!scrollmoveflag) return;
  temptime += engine::Time::deltaTime;
  if (temptime < timerange) return;
  scrollmoveflag = false;
  temptime = 0.0f;
  if (biglevel* page = At(biglevels, startindex)) page->disable();
  // Puts the page exactly in the middle, wherever the tween's last frame left it.
  if (biglevel* page = At(biglevels, endindex)) page->transform()->SetLocalPosition(Vector3::zero());
}

namespace {

// The flag of each level's button: warships where the level sends any, else buildings where it
// has any, else fighters.
constexpr std::array<int, kIslands * kLevelsPerIsland> kBattleType{
    1, 2, 1, 2, 1, 3, 2, 1, 2, 2, 1, 2, 3, 3, 3, 3, 3, 3, 1, 2, 2, 1, 2, 2,
    2, 1, 2, 2, 1, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 1, 1, 3, 1, 2, 2, 2, 1, 2};

}  // namespace

GameObject* LevelUI::Build() {
  LevelUI* panel = Shell<LevelUI>("LevelUI", "", 12);
  GameObject* go = panel->gameObject();
  engine::Transform* t = go->transform();
  const float w = GlobalInf::screenRatioWidth;
  // The top bar's back button serves the pages.
  if (engine::Transform* back = t->Find("backbtn")) back->gameObject()->SetActive(false);
  for (int p = 0; p < kIslands; ++p) {
    biglevel* page = biglevel::Build(t, p);
    panel->biglevels.push_back(page);
    auto* tween = page->gameObject()->AddComponent<engine::TweenPosition>();
    tween->enabled = false;
    panel->animaPos.push_back(tween);
    for (int k = 0; k < kLevelsPerIsland; ++k) {
      const int n = kLevelsPerIsland * p + k;
      // Two rows of three: k = 0 stands at (-170, -10), k = 4 at (0, -148).
      const Vector3 pos(-170.0f + 170.0f * static_cast<float>(k % 3), k < 3 ? -10.0f : -148.0f, 0.0f);
      // The push order matters: it makes n the index by which show_info finds the button.
      panel->levelitems.push_back(
          level_item_ui::Build(page->transform(), n, kBattleType[static_cast<size_t>(n)], pos));
    }
    page->gameObject()->SetActive(false);
  }
  panel->lastbtn = BattleUI::ArrowButton(t, "lastbtn", -w * 0.5f + 32, -70, true);
  panel->lastwi = panel->lastbtn->GetComponent<engine::Sprite>();
  panel->nextbtn = BattleUI::ArrowButton(t, "nextbtn", w * 0.5f - 32, -70, false);
  panel->nextwi = panel->nextbtn->GetComponent<engine::Sprite>();
  return go;
}
