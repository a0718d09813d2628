/*
 * Drives the loading overlay from a shared percentage to the opening of the menu. Build creates it
 * hidden, enable shows it and starts ShowLight, and Update counts curprogress up to 100 and then
 * calls disable.
 */
#include "menus/MenuLoad.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/GlobalInf.h"
#include "menus/LoadingView.h"
#include "menus/MenuBackController.h"
#include "menus/MenuUIController.h"

void MenuLoad::enable() {
  if (lightsp) lightsp->enabled = false;
  if (tipslabel) tipslabel->text = LoadingView::TipText(tipsindex);
  gameObject()->SetActive(true);
  StartCoroutine("ShowLight", ShowLight());
}

// Waits one frame and then at least half a second before the light appears. The ends of its path
// are laid out for a width of 800: at 960 the factor is 1.2 and -330 becomes -396.
engine::Routine MenuLoad::ShowLight() {
  co_await engine::NextFrame{};
  float waited = 0.0f;
  while (waited < 0.5f) {
    waited += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  lightmoveflag = true;
  startx *= GlobalInf::screenRatioWidth / 800.0f;
  endx *= GlobalInf::screenRatioWidth / 800.0f;
  if (lighttra) lighttra->SetLocalPosition({startx, 30.0f, 0.0f});
  if (lightsp) lightsp->enabled = true;
}

// Counts frames, not time: from 60 it takes 40 updates. The value is clamped before it is drawn,
// so the default of 100 finishes on the first update and still shows 100.
void MenuLoad::Update() {
  curprogress += 1;
  const bool done = curprogress >= 100;
  if (done) curprogress = 100;
  LoadingView::ShowPercent(percentlabel, slidersp, curprogress);
  if (done) {
    GlobalInf::loading_over = true;
    disable();
  }
}

// The previous menu state is restored before firstshow runs, and the overlay is hidden only after
// that.
void MenuLoad::disable() {
  if (MenuBackController::instance) MenuBackController::instance->BackMenuUIstate();
  if (MenuUIController::instance) MenuUIController::instance->firstshow();
  gameObject()->SetActive(false);
  lightmoveflag = false;
}

MenuLoad* MenuLoad::Build(engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::Create("MenuLoad", parent);
  go->AddComponent<engine::Panel>()->depth = 50;
  MenuLoad* load = go->AddComponent<MenuLoad>();
  const LoadingView view = LoadingView::Build(go);
  load->percentlabel = view.percentlabel;
  load->tipslabel = view.tipslabel;
  load->slidersp = view.slidersp;
  load->lightsp = view.lightsp;
  load->lighttra = view.lightsp->transform();
  go->SetActive(false);
  return load;
}
