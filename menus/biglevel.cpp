/*
 * Draws an island's star total and drives its two reward boxes. Build makes the widgets, Start
 * hooks up the clicks, and enable shows the page and refreshes it through init_ui_info. That
 * refresh stores the total in allstar, which show_box and ClaimBox then read, so it has to come
 * before them. The taken marks live in MenuPlayerprefs at two consecutive indices per island, so
 * levelindex 3 uses 6 and 7.
 */
#include "menus/biglevel.h"

#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/AudioController.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/MenuUIController.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The hints of a box (`hitinfoid` box_star, box_claim).
constexpr int kHintBoxStar = 8;
constexpr int kHintBoxClaim = 9;

// A claimable box pulses and shows its hint dot; any other box stands still.
void Pulse(engine::TweenScale* anima, GameObject* point, bool claimable) {
  if (anima) {
    if (claimable) {
      anima->PlayForward();
    } else {
      anima->enabled = false;
      // Disabling the tween alone would leave the box at whatever scale the pulse had reached;
      // sampling at 0 returns it to its starting size.
      anima->Sample(0.0f);
    }
  }
  if (point) point->SetActive(claimable);
}

// An index outside the stored list counts as not taken. The range tests must stay ahead of the
// element access, which is unchecked.
bool Taken(const MenuPlayerprefs& prefs, int index) {
  return index >= 0 && static_cast<size_t>(index) < prefs.levelboxinfo.size() &&
         prefs.levelboxinfo[static_cast<size_t>(index)] == 1;
}

}  // namespace

void biglevel::Start() {
  if (boxbtn1) boxbtn1->onClick.Set(this, [this](GameObject* btn) { onclickboxone(btn); });
  if (boxbtn2) boxbtn2->onClick.Set(this, [this](GameObject* btn) { onclickboxtwo(btn); });
}

// Build leaves uiobj unset, so a page made there shows and hides its own object.
GameObject* biglevel::Root() {
  return uiobj ? uiobj.get() : gameObject();
}

void biglevel::enable() {
  if (GameObject* root = Root()) root->SetActive(true);
  init_ui_info();
}

void biglevel::disable() {
  if (GameObject* root = Root()) root->SetActive(false);
}

void biglevel::init_ui_info() {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  prefs->readAllLevel();
  allstar = prefs->getlevel_star(levelindex);
  // The value is shifted down by 0.15: 9 stars give 0.5 - 0.15 = 0.35, and 18 give 0.85, short of
  // a full bar. Build places the boxes with the same formula, so the two must change together.
  if (starslider) starslider->SetValue(static_cast<float>(allstar) / 18.0f - 0.15f);
  if (starlabel) starlabel->text = std::to_string(allstar) + "/18";
  show_box();
}

void biglevel::show_box() {
  const MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  const bool taken1 = Taken(*prefs, 2 * levelindex);
  const bool taken2 = Taken(*prefs, 2 * levelindex + 1);
  // A box pulses only while its reward is waiting; once taken, the pulse and dot give way to the
  // tick below.
  Pulse(box1anima.get(), pointflag1.get(), !taken1 && allstar >= boxonestars);
  Pulse(box2anima.get(), pointflag2.get(), !taken2 && allstar == boxtwostars);
  // For whole stars, above 8 is the same threshold as boxonestars.
  if (box1gou) box1gou->SetActive(taken1 && allstar > 8);
  if (box2gou) box2gou->SetActive(taken2 && allstar == boxtwostars);
}

void biglevel::onclickboxone(GameObject* btn) {
  ClaimBox(false, btn);
}

void biglevel::onclickboxtwo(GameObject* btn) {
  ClaimBox(true, btn);
}

void biglevel::ClaimBox(bool second, GameObject*) {
  MenuPlayerprefs* prefs = MenuPlayerprefs::instance;
  if (!prefs) return;
  prefs->readAllLevel();
  // The test below uses allstar as the last init_ui_info left it; the total is not recounted on a
  // click.
  const int need = second ? boxtwostars : boxonestars;
  const int index = 2 * levelindex + (second ? 1 : 0);
  if (allstar >= need && !Taken(*prefs, index)) {
    // Marked taken before the pop-up is claimed: closing it in any way keeps it taken.
    prefs->setlevelbox(index);
    // The second argument runs against the box order: the first box passes 1 and the second passes
    // 0.
    if (MenuUIController::instance) MenuUIController::instance->enable_getreward(levelindex, second ? 0 : 1);
    show_box();
    return;
  }
  if (AudioController::instance) AudioController::instance->play(AudioType::UI_pophit, 0.0f);
  // Both refusals end here. With enough stars the box can only have been taken already, which
  // picks the claim hint; otherwise stars are lacking.
  if (MenuUIController::instance)
    MenuUIController::instance->enable_hitinfoui(allstar >= need ? kHintBoxClaim : kHintBoxStar, "");
}

biglevel* biglevel::Build(engine::Transform* parent, int index) {
  GameObject* go = GameObject::Create("biglevel" + std::to_string(index + 1), parent);
  engine::Transform* t = go->transform();
  auto* page = go->AddComponent<biglevel>();
  page->levelindex = index;
  ResultLayout::Text("name", t, Vector3(0, 145, 0), 400, 32, "Island " + std::to_string(index + 1))->depth =
      1;

  constexpr float kBarX = -180.0f, kBarW = 340.0f, kBarY = 95.0f;
  ResultLayout::Picture("star", t, "JS_xing2", Vector3(kBarX - 90, kBarY, 0), 30, 30)->depth = 1;
  page->starlabel = ResultLayout::Text("starlabel", t, Vector3(kBarX - 45, kBarY, 0), 70, 22, "0/18");
  page->starlabel->depth = 1;
  GameObject* barobj = GameObject::Create("starslider", t);
  barobj->transform()->SetLocalPosition(Vector3(kBarX + kBarW * 0.5f, kBarY, 0));
  auto* track = barobj->AddComponent<engine::Sprite>();
  track->spriteName = "bar_bg";
  track->SetDimensions(kBarW, 16);
  track->depth = 1;
  auto* bar = barobj->AddComponent<engine::ProgressBar>();
  bar->foreground =
      ResultLayout::Picture("fill", barobj->transform(), "bar_fill_yellow", Vector3::zero(), kBarW, 16);
  bar->foreground->depth = 2;
  bar->foreground->fillAmount = 0.0f;
  page->starslider = bar;

  // The boxes stand where the bar's fill ends at 9 and at 18 stars.
  auto box = [&](const char* name, int stars, engine::Ref<engine::EventListener>& btn,
                 engine::Ref<engine::TweenScale>& anima, engine::Ref<GameObject>& gou,
                 engine::Ref<GameObject>& point) {
    // With 9 stars x is -180 + 340 * 0.35 = -61, and with 18 it is -180 + 340 * 0.85 = 109.
    const float x = kBarX + kBarW * (static_cast<float>(stars) / 18.0f - 0.15f);
    engine::Sprite* chest = ResultLayout::Picture(name, t, "CJ_xiangZi", Vector3(x, kBarY + 4, 0), 52, 42);
    chest->depth = 3;
    btn = engine::EventListener::Get(chest->gameObject());
    auto* tween = chest->gameObject()->AddComponent<engine::TweenScale>();
    tween->from = Vector3::one();
    tween->to = Vector3(1.15f, 1.15f, 1.0f);
    tween->duration = 0.5f;
    tween->style = engine::TweenStyle::PingPong;
    // The tween starts switched off, so nothing pulses until show_box has judged the box.
    tween->enabled = false;
    anima = tween;
    engine::Sprite* tick =
        ResultLayout::Picture("gou", chest->transform(), "check", Vector3(0, 0, 0), 32, 32);
    tick->depth = 4;
    gou = tick->gameObject();
    engine::Sprite* dot =
        ResultLayout::Picture("pointflag", chest->transform(), "hint_dot", Vector3(22, 17, 0), 14, 14);
    dot->depth = 4;
    point = dot->gameObject();
    ResultLayout::Text("need", t, Vector3(x, kBarY - 28, 0), 60, 15, std::to_string(stars))->depth = 1;
  };
  // The page's members go in by reference, so the one lambda fills the fields of either box.
  box("boxbtn1", boxonestars, page->boxbtn1, page->box1anima, page->box1gou, page->pointflag1);
  box("boxbtn2", boxtwostars, page->boxbtn2, page->box2anima, page->box2gou, page->pointflag2);
  return page;
}
