#include "menus/GuideUI.h"

#include <algorithm>

#include "CommonBase/Platform.h"
#include "CommonBase/VantorLogger.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "foundation/GlobalInf.h"
#include "foundation/MenuPlayerprefs.h"
#include "menus/BattleUI.h"
#include "menus/GarageUI.h"
#include "menus/LevelUI.h"
#include "menus/MainUI.h"
#include "menus/MenuUIController.h"
#include "menus/StartUI.h"
#include "menus/UpgradeUI.h"
#include "menus/WeaponItem.h"
#include "menus/level_item_ui.h"

using engine::GameObject;
using engine::Transform;

namespace {

constexpr const char* kWelcome = "Welcome to Brontavel! Let's learn to fight first!";
constexpr const char* kHangar = "You can change fighters here.\nBut now let's check the equipments first";
constexpr const char* kShop = "You can change your equipments or upgrade them here";

Transform* Of(engine::Component* c) {
  return c ? c->transform() : nullptr;
}

// The lifted object is switched off and on again so that the tutorial's panel draws it.
void Redraw(Transform* t) {
  if (!t) return;
  t->gameObject()->SetActive(false);
  t->gameObject()->SetActive(true);
}

}  // namespace

bool GuideUI::running() const {
  return uiobj && uiobj->activeSelf();
}

void GuideUI::OnDestroy() {
  // The flag outlives the scene: a tutorial that ends with its scene gives back the back key.
  if (running()) GlobalInf::menuuifirst = false;
}

void GuideUI::enable(bool isfirst) {
  GlobalInf::menuuifirst = true;
  if (uiobj) uiobj->SetActive(true);
  curstepindex = 0;
  isshow = false;
  if (isfirst) {
    nextstep(nullptr);
  } else {
    nextstep_1(nullptr);
  }
  if (VantorLogger* logger = VantorLogger::Instance()) logger->TutorialBegin();
}

void GuideUI::disable() {
  // The finger leaves the last lifted button with the tutorial.
  if (fingerflag && uiobj) {
    fingerflag->transform()->SetParent(uiobj->transform(), false);
    fingerflag->enabled = false;
  }
  if (uiobj) uiobj->SetActive(false);
  GlobalInf::menuuifirst = false;
  if (MenuPlayerprefs::instance) MenuPlayerprefs::instance->setmenufirst();
  if (VantorLogger* logger = VantorLogger::Instance()) logger->TutorialComplete();
}

void GuideUI::endstep() {
  if (!isshow) return;
  if (Transform* t = curshow.get()) t->SetParent(oldparent.get(), true);
  if (forward) engine::Object::Destroy(forward.get());
  forward = nullptr;
  isshow = false;
  curstepindex += 1;
}

void GuideUI::lift(engine::EventListener* showevent, Transform* showtra) {
  if (!showtra || !showevent || !panelparent) return;
  GameObject* button = showevent->gameObject();
  if (showtra->gameObject() != button && !showtra->gameObject()->GetComponent<engine::EventListener>()) {
    forward = showtra->gameObject()->AddComponent<engine::EventListener>();
    const engine::Ref<engine::EventListener> target(showevent);
    const engine::Ref<GameObject> buttonref(button);
    forward->onClick.Set(this, [target, buttonref](GameObject* clicked) {
      if (target) target->onClick(clicked ? buttonref.get() : nullptr);
    });
  }
  curshow = showtra;
  oldparent = showtra->parent();
  showtra->SetParent(panelparent.get(), true);
  isshow = true;
}

void GuideUI::point(Transform* parent, float x, float y, float turn) {
  if (!fingerflag || !parent) return;
  Transform* f = fingerflag->transform();
  f->SetParent(parent, false);
  f->SetLocalPosition({x, y, 0.0f});
  f->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, turn));
  // A finger below a button at the foot of the screen would leave it: it points down from above.
  if (turn == 0.0f && f->position().y - fingerflag->height < -240.0f) {
    f->SetLocalPosition({x, -y, 0.0f});
    f->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
  }
  fingerflag->enabled = true;
}

void GuideUI::hint(float alpha, const char* text) {
  if (hintinfowi) hintinfowi->SetAlpha(alpha);
  if (text && hintlabel) hintlabel->text = text;
}

void GuideUI::showhighlight(engine::EventListener* showevent, Transform* showtra) {
  if (showevent) showevent->onClick.Add(this, [this](GameObject* btn) { nextstep(btn); });
  lift(showevent, showtra);
}

void GuideUI::showhighlight_1(engine::EventListener* showevent, Transform* showtra) {
  if (showevent) showevent->onClick.Add(this, [this](GameObject* btn) { nextstep_1(btn); });
  lift(showevent, showtra);
}

void GuideUI::nextstep(GameObject*) {
  if (!running()) return;
  endstep();
  MenuUIController* hub = MenuUIController::instance;
  engine::EventListener* button = nullptr;
  Transform* lifted = nullptr;
  float x = 0.0f, y = 0.0f, turn = 0.0f;
  switch (curstepindex) {
    case 0:
      button = hub && hub->mainui ? hub->mainui->battlebtn.get() : nullptr;
      lifted = Of(button);
      x = 32.0f;
      y = 2.8f;
      turn = 94.0f;
      break;
    case 1:
      if (hub && hub->battleui && !hub->battleui->islandbtns.empty() && !hub->battleui->islandflags.empty()) {
        button = hub->battleui->islandbtns[0].get();
        lifted = Of(hub->battleui->islandflags[0].get());
      }
      break;
    case 2:
      if (hub && hub->levelui && !hub->levelui->levelitems.empty() && hub->levelui->levelitems[0]) {
        button = hub->levelui->levelitems[0]->levelbtn.get();
        lifted = Of(button);
      }
      x = -7.0f;
      y = -50.0f;
      break;
    case 3:
      button = hub && hub->startui ? hub->startui->startbtn.get() : nullptr;
      lifted = Of(button);
      y = -30.0f;
      break;
    case 4:
      disable();
      Platform::zelkEvent_guide_first(4);
      return;
    default:
      return;
  }
  showhighlight(button, lifted);
  if (!isshow) {
    // Nothing to point at: the tutorial gives way rather than hold the menu under its overlay.
    disable();
    return;
  }
  point(curshow.get(), x, y, turn);
  if (curstepindex == 0) {
    if (hintinfowi) hintinfowi->transform()->SetLocalPosition({0.0f, 140.0f, 0.0f});
    hint(1.0f, kWelcome);
  } else if (curstepindex == 1) {
    hint(0.0f, nullptr);
  }
  Redraw(curshow.get());
  Platform::zelkEvent_guide_first(curstepindex);
}

void GuideUI::nextstep_1(GameObject*) {
  if (!running()) return;
  endstep();
  MenuUIController* hub = MenuUIController::instance;
  switch (curstepindex) {
    case 0: {
      engine::EventListener* button = hub && hub->garageui ? hub->garageui->upgradebtn.get() : nullptr;
      showhighlight_1(button, Of(button));
      if (!isshow) break;
      point(curshow.get(), 0.0f, -26.0f, 0.0f);
      hint(1.0f, kHangar);
      Redraw(curshow.get());
      Platform::zelkEvent_guide_first(10);
      return;
    }
    case 1: {
      showhighlight_1(bgbtn.get(), Of(bgbtn.get()));
      if (!isshow) break;
      // The finger stands below the weapon shop's first upgrade button.
      const WeaponItem* first = hub && hub->upgradeui ? hub->upgradeui->weaponitem[0].get() : nullptr;
      if (first && first->upgradebtn && fingerflag) {
        point(panelparent.get(), 0.0f, 0.0f, 0.0f);
        Transform* f = fingerflag->transform();
        f->SetPosition(first->upgradebtn->transform()->position());
        engine::Vector3 p = f->localPosition();
        p.y -= 26.0f;
        f->SetLocalPosition(p);
      }
      hint(1.0f, kShop);
      Redraw(curshow.get());
      Platform::zelkEvent_guide_first(11);
      return;
    }
    case 2:
      disable();
      Platform::zelkEvent_guide_first(12);
      return;
    default:
      return;
  }
  disable();
}

GuideUI* GuideUI::Build(Transform* parent) {
  GameObject* root = GameObject::Create("GuideUI", parent);
  root->AddComponent<engine::Panel>()->depth = 40;
  GuideUI* guide = root->AddComponent<GuideUI>();
  guide->uiobj = root;
  // The overlay darkens the menu and swallows every tap that misses the lifted button (on its
  // own object: a widget's alpha would fade everything beneath it).
  GameObject* mask = GameObject::Create("mask", root->transform());
  auto* shade = mask->AddComponent<engine::Sprite>();
  shade->spriteName = "GY_zheZhao";
  shade->color = engine::Color(0.0f, 0.0f, 0.0f, 0.62f);
  shade->SetDimensions(GlobalInf::screenRatioWidth + 4.0f, 484.0f);
  engine::EventListener::Get(mask);

  GameObject* lift = GameObject::Create("panelparent", root->transform());
  lift->AddComponent<engine::Panel>()->depth = 41;
  guide->panelparent = lift->transform();

  GameObject* bg = GameObject::Create("bgbtn", root->transform());
  bg->AddComponent<engine::Widget>()->SetDimensions(GlobalInf::screenRatioWidth, 480.0f);
  guide->bgbtn = engine::EventListener::Get(bg);

  GameObject* box = GameObject::Create("hintinfowi", lift->transform());
  box->transform()->SetLocalPosition({0.0f, 140.0f, 0.0f});
  auto* boxwi = box->AddComponent<engine::Widget>();
  boxwi->SetDimensions(1.0f, 1.0f);
  guide->hintinfowi = boxwi;
  GameObject* frame = GameObject::Create("frame", box->transform());
  auto* framesp = frame->AddComponent<engine::Sprite>();
  framesp->spriteName = "panel";
  framesp->SetDimensions(std::min(600.0f, GlobalInf::screenRatioWidth - 30.0f), 78.0f);
  framesp->depth = 5;
  GameObject* text = GameObject::Create("hintlabel", box->transform());
  auto* label = text->AddComponent<engine::Label>();
  label->fontSize = 19.0f;
  label->alignment = engine::TextAlignment::Center;
  label->SetDimensions(framesp->width - 24.0f, 60.0f);
  label->depth = 6;
  guide->hintlabel = label;

  GameObject* finger = GameObject::Create("fingerflag", root->transform());
  auto* fingersp = finger->AddComponent<engine::Sprite>();
  fingersp->spriteName = "GY_shouZhi";
  fingersp->SetDimensions(40.0f, 50.0f);
  fingersp->pivot = engine::Pivot::Top;
  fingersp->depth = 20;
  fingersp->enabled = false;
  guide->fingerflag = fingersp;

  root->SetActive(false);
  return guide;
}
