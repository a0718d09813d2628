/*
 * Builds the loading screen under a given object and formats its tips and progress. Build returns
 * the parts that change as a LoadingView, while ShowPercent works on the label and bar handed to
 * it.
 */
#include "menus/LoadingView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GlobalInf.h"

using engine::GameObject;

namespace {

constexpr float kBarWidth = 560.0f;

// The label's height follows its font size: 20 gives 52 units.
engine::Label* Line(GameObject* parent, const char* name, float y, float size, float width) {
  GameObject* go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition({0.0f, y, 0.0f});
  auto* label = go->AddComponent<engine::Label>();
  label->fontSize = size;
  label->alignment = engine::TextAlignment::Center;
  label->SetDimensions(width, size * 2.6f);
  label->depth = 3;
  return label;
}

// Background and fill share one place and size, so depth alone puts the fill on top.
engine::Sprite* Bar(GameObject* parent, const char* name, const char* sprite, int depth) {
  GameObject* go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition({0.0f, -60.0f, 0.0f});
  auto* sp = go->AddComponent<engine::Sprite>();
  sp->spriteName = sprite;
  sp->SetDimensions(kBarWidth, 28.0f);
  sp->depth = depth;
  return sp;
}

}  // namespace

LoadingView LoadingView::Build(GameObject* parent) {
  auto* back = parent->AddComponent<engine::Sprite>();
  back->spriteName = "panel_dark";
  // Reaches 2 units past each screen edge, the screen being 480 units high.
  back->SetDimensions(GlobalInf::screenRatioWidth + 4.0f, 484.0f);
  LoadingView view;
  Line(parent, "title", 120.0f, 52.0f, 600.0f)->text = "Tidewing";
  Line(parent, "loading", 0.0f, 26.0f, 600.0f)->text = "Loading";
  Bar(parent, "bar_bg", "bar_bg", 1);
  view.slidersp = Bar(parent, "bar", "bar_fill", 2);
  view.slidersp->fillAmount = 0.0f;
  view.percentlabel = Line(parent, "percent", -100.0f, 24.0f, 200.0f);
  view.tipslabel = Line(parent, "tips", -170.0f, 20.0f, GlobalInf::screenRatioWidth - 80.0f);
  GameObject* light = GameObject::Create("light", parent->transform());
  view.lightsp = light->AddComponent<engine::Sprite>();
  view.lightsp->spriteName = "light_spot";
  view.lightsp->SetDimensions(64.0f, 32.0f);
  view.lightsp->depth = 4;
  // Made switched off, so the light shows only once the view's user enables it.
  view.lightsp->enabled = false;
  return view;
}

std::string LoadingView::TipText(int index) {
  // An index outside the list, such as -1, gives the bare heading instead of reading past the
  // tips.
  if (index < 0 || static_cast<size_t>(index) >= GlobalInf::tips.size()) return "Tips:";
  return "Tips:" + GlobalInf::tips[static_cast<size_t>(index)];
}

// Either part may be null. 45 gives the text 45% and a fill of 0.45; percent isn't clamped here,
// so callers should pass 0 to 100.
void LoadingView::ShowPercent(engine::Label* percentlabel, engine::Sprite* slidersp, int percent) {
  if (percentlabel) percentlabel->text = std::to_string(percent) + "%";
  if (slidersp) slidersp->fillAmount = static_cast<float>(percent) / 100.0f;
}
