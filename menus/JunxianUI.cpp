/*
 * Builds the rank pop-up's object tree and fills it from the player's stored experience. Build
 * keeps references to the parts that change and leaves the root inactive; enable then shows it,
 * and initinfo refreshes those parts on each opening. The rank number ties the parts together:
 * rank n is row n - 1 of selectflag, and its badge sprite is called n, a dot and the rank's name.
 */
#include "menus/JunxianUI.h"

#include <string>

#include "battle/ResultLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "foundation/AudioController.h"
#include "foundation/ExpRanks.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/ScrollList.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void JunxianUI::Start() {
  if (closebtn) closebtn->onClick.Set(this, [this](GameObject* go) { OnClickcloseBtn(go); });
}

void JunxianUI::enable() {
  Show(true);
  initinfo();
  isshow = true;
  OpenDelayed(true);
}

void JunxianUI::initinfo() {
  if (!MenuPlayerprefs::instance) return;
  const expdata e = MenuPlayerprefs::instance->GetExp();
  if (name_label) name_label->text = e.name;
  // Clears the mark left from an earlier opening, as the rank may have changed since.
  for (const auto& flag : selectflag)
    if (flag) flag->SetActive(false);
  std::string badge;
  bool wide = true;
  // The defaults fit the last rank: row 18 and the wide badge. The else branch below replaces them
  // for level 18 and lower.
  size_t marked = 18;
  if (e.level > 18) {
    if (expslider) expslider->fillAmount = 1.0f;
    if (exp_label) exp_label->text.clear();
    badge = "19." + e.name;
  } else {
    // The cast comes before the division, so 50 of 200 gives 0.25 rather than 0; a maxexp of 0 or
    // less leaves the bar empty.
    if (expslider) expslider->fillAmount = e.maxexp > 0 ? static_cast<float>(e.curexp) / e.maxexp : 0.0f;
    if (exp_label) exp_label->text = std::to_string(e.curexp) + "/" + std::to_string(e.maxexp);
    badge = std::to_string(e.level) + "." + e.name;
    wide = e.level > 14;
    // Level 1 marks row 0 and level 18 marks row 17; a level below 1 also falls on row 0, so the
    // unsigned index can't wrap round.
    marked = static_cast<size_t>(e.level >= 1 ? e.level - 1 : 0);
  }
  if (currankflag) {
    currankflag->spriteName = badge;
    currankflag->SetDimensions(wide ? 60.0f : 54.0f, wide ? 52.0f : 59.0f);
  }
  if (selectflag[marked]) selectflag[marked]->SetActive(true);
  // One sixteenth per rank above 2: level 3 gives 0.0625, level 10 gives 0.5 and level 18 gives 1.
  if (infoslider && e.level > 2) infoslider->SetValue(static_cast<float>(e.level - 2) * 0.0625f);
  if (infoslider && e.level <= 2) infoslider->SetValue(0.0f);
}

void JunxianUI::OnClickcloseBtn(GameObject* clicked) {
  // A call with a null object, or while isshow is false, still closes the panel but without the
  // click sound.
  if (clicked && isshow && AudioController::instance)
    AudioController::instance->play(AudioType::UI_BTN, 0.0f);
  CloseAnimated();
}

GameObject* JunxianUI::Build() {
  GameObject* root = GameObject::Create("JunxianUI");
  root->AddComponent<engine::Panel>()->depth = 32;
  JunxianUI* ui = root->AddComponent<JunxianUI>();
  ui->uiobj = root;
  ui->usebanner = true;
  constexpr float kW = 600.0f, kH = 400.0f;
  engine::Transform* frame = Frame(ui, kW, kH);
  const Color gold(1.0f, 0.85f, 0.3f, 1.0f);
  ResultLayout::Text("title", frame, Vector3(0.0f, kH * 0.5f - 34.0f, 0.0f), 300.0f, 28.0f, "Military Rank",
                     gold);
  engine::Sprite* close = ResultLayout::Picture(
      "closebtn", frame, "close", Vector3(kW * 0.5f - 30.0f, kH * 0.5f - 30.0f, 0.0f), 44.0f, 44.0f);
  ui->closebtn = engine::EventListener::Get(close->gameObject());
  ui->currankflag =
      ResultLayout::Picture("currankflag", frame, "1.", Vector3(-220.0f, 100.0f, 0.0f), 54.0f, 59.0f);
  ui->name_label = ResultLayout::Text("name_label", frame, Vector3(20.0f, 118.0f, 0.0f), 400.0f, 24.0f);
  ui->name_label->alignment = engine::TextAlignment::Left;
  ResultLayout::Picture("expback", frame, "bar_bg", Vector3(20.0f, 86.0f, 0.0f), 400.0f, 16.0f);
  // Has the same place and size as expback, so a full bar covers its background from end to end.
  ui->expslider = ResultLayout::Picture("expslider", frame, "bar_fill_yellow", Vector3(20.0f, 86.0f, 0.0f),
                                        400.0f, 16.0f);
  ui->exp_label = ResultLayout::Text("exp_label", frame, Vector3(20.0f, 64.0f, 0.0f), 400.0f, 16.0f);
  constexpr float kRow = 40.0f;
  ScrollList list = ScrollList::Build(frame, Vector3(-10.0f, -72.0f, 0.0f), 520.0f, 200.0f, 33);
  // selectflag has 19 places, so rankname may not hold more names than that.
  for (size_t i = 0; i < ExpRanks::rankname.size(); ++i) {
    GameObject* row = GameObject::Create("rank", list.content);
    // Rows run down from the content's origin: the first centre is at -20, the second at -60, the
    // nineteenth at -740.
    row->transform()->SetLocalPosition({0.0f, -kRow * (static_cast<float>(i) + 0.5f), 0.0f});
    auto* bg = row->AddComponent<engine::Sprite>();
    bg->spriteName = i % 2 == 0 ? "JS_wenZiKuangA_TZ" : "JS_wenZiKuangB_TZ";
    bg->SetDimensions(500.0f, kRow - 4.0f);
    GameObject* mark = ResultLayout::Picture("selectflag", row->transform(), "JS_wenZiKuangC_TZ",
                                             Vector3::zero(), 500.0f, kRow - 4.0f)
                           ->gameObject();
    ui->selectflag[i] = mark;
    const std::string name = ExpRanks::rankname[i];
    ResultLayout::Picture("badge", row->transform(), std::to_string(i + 1) + "." + name,
                          Vector3(-220.0f, 0.0f, 0.0f), 30.0f, 30.0f);
    ResultLayout::Text("name", row->transform(), Vector3(-20.0f, 0.0f, 0.0f), 340.0f, 18.0f,
                       std::to_string(i + 1) + ". " + name)
        ->alignment = engine::TextAlignment::Left;
    mark->SetActive(false);
  }
  ui->infoslider = list.bar;
  ui->FrameScale(0.1f);
  root->SetActive(false);
  return root;
}
