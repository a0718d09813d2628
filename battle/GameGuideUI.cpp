/*
 * Walks a new player through the battle controls by hiding them and bringing them back step by
 * step, with a moving finger and a direction arrow as pointers. Build makes the overlay and both
 * pointers and collects the HUD's widgets; stepstart hides these, and the step methods show them
 * again. The two pointers are shared by the steps and are moved next to the widget being
 * explained, so the disappear methods have to fetch them back to the overlay.
 */
#include "battle/GameGuideUI.h"

#include "battle/ScreenWidgets.h"
#include "battle/UIController.h"
#include "battle/minimapcontroller.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::GameObject;
using engine::Vector3;

engine::GameObject* GameGuideUI::Overlay() {
  if (!uiobj) uiobj = gameObject();
  return uiobj.get();
}

void GameGuideUI::Show(GameObject* part, bool on) {
  if (part) part->SetActive(on);
}

// None of the steps below shows pauseobj or setobj again.
void GameGuideUI::stepstart() {
  for (GameObject* part : {gunweaponobj.get(), missileobj.get(), minimapobj.get(), joystickobj.get(),
                           speedobj.get(), pauseobj.get(), midviewobj.get(), setobj.get()})
    Show(part, false);
}

void GameGuideUI::enable() {
  Overlay()->SetActive(true);
}

void GameGuideUI::disable() {
  Overlay()->SetActive(false);
}

void GameGuideUI::PointAt(GameObject* part, Vector3 offset, float angle) {
  if (!part || !fingerflag) return;
  curshow = part;
  // Under the same parent, the part's local position and the offset share one coordinate space: a
  // part at (200, 50) with offset (10, 30) puts the finger at (210, 80). While it hangs there the
  // finger is no child of the overlay, so disable() alone does not reach it.
  fingerflag->SetParent(part->transform()->parent(), false);
  fingerflag->SetLocalPosition(part->transform()->localPosition() + offset);
  fingerflag->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
  if (fingerwi) fingerwi->SetAlpha(1.0f);
}

void GameGuideUI::step1() {
  enable();
  Show(speedobj.get(), true);
  Show(midviewobj.get(), true);
  PointAt(speedobj.get(), Vector3(10.0f, 30.0f, 0.0f), 36.0f);
}

void GameGuideUI::step2() {
  GameObject* stick = joystickobj.get();
  Show(stick, true);
  // The stick is already shown by now, so missing pointers cost only the hint, not the control.
  if (!stick || !dirflag || !fingerflag) return;
  dirflag->SetParent(stick->transform()->parent(), false);
  dirflag->SetLocalPosition(stick->transform()->localPosition() + Vector3(125.0f, 132.0f, 0.0f));
  PointAt(stick, Vector3(125.0f, 100.0f, 0.0f), 0.0f);
  if (dirwi) dirwi->SetAlpha(1.0f);
  if (fingeranima) {
    // PointAt must have run before this, since the swing starts from where it put the finger. With
    // the stick at (100, 100) the finger stands at (225, 200) and swings down to (225, 140) and
    // back.
    fingeranima->from = fingerflag->localPosition();
    fingeranima->to = fingerflag->localPosition() + Vector3(0.0f, -60.0f, 0.0f);
    fingeranima->ResetToBeginning();
    fingeranima->PlayForward();
  }
  // Hidden and shown again so that their animations start over.
  for (engine::Transform* t : {dirflag.get(), fingerflag.get()}) {
    t->gameObject()->SetActive(false);
    t->gameObject()->SetActive(true);
  }
}

void GameGuideUI::step3() {
  // Only the swing stops; the finger stays visible beside the stick until disappear_finger or
  // another PointAt.
  if (fingeranima) fingeranima->enabled = false;
  Show(minimapobj.get(), true);
}

void GameGuideUI::step4_gun() {
  Show(gunweaponobj.get(), true);
  PointAt(gunweaponobj.get(), Vector3(0.0f, -20.0f, 0.0f), 0.0f);
}

// Shows both weapons at once without moving the finger, unlike step4_gun and step4_missile.
void GameGuideUI::step4() {
  Show(gunweaponobj.get(), true);
  Show(missileobj.get(), true);
}

void GameGuideUI::step4_missile() {
  Show(missileobj.get(), true);
  PointAt(missileobj.get(), Vector3(0.0f, -20.0f, 0.0f), 0.0f);
}

void GameGuideUI::disappear_finger() {
  if (fingerwi) fingerwi->SetAlpha(0.0f);
  // Back under the overlay, the finger is switched on and off with it again.
  if (fingerflag && panelparent) fingerflag->SetParent(panelparent.get(), false);
  if (fingeranima) fingeranima->enabled = false;
}

void GameGuideUI::disappear_dir() {
  if (dirwi) dirwi->SetAlpha(0.0f);
  if (dirflag && panelparent) dirflag->SetParent(panelparent.get(), false);
}

GameGuideUI* GameGuideUI::Build(engine::Transform* uiroot) {
  GameObject* go = GameObject::Create("GameGuideUI", uiroot);
  go->AddComponent<engine::Panel>()->depth = 21;
  GameGuideUI* guide = go->AddComponent<GameGuideUI>();
  guide->uiobj = go;
  guide->panelparent = go->transform();
  engine::Sprite* finger =
      ScreenWidgets::Picture(go->transform(), "finger", "arrow", Vector3::zero(), 56.0f, 56.0f);
  finger->color = engine::Color(1.0f, 0.9f, 0.4f, 1.0f);
  // The finger points down at what it shows.
  finger->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
  GameObject* fingerobj = GameObject::Create("fingerflag", go->transform());
  // As a child, the arrow keeps its own 90 degree turn while PointAt rotates only fingerflag: the
  // 36 degrees of step1 make 126 in all.
  finger->transform()->SetParent(fingerobj->transform(), false);
  guide->fingerflag = fingerobj->transform();
  guide->fingerwi = fingerobj->AddComponent<engine::Widget>();
  // The pointers start out transparent rather than inactive, so PointAt and step2 only have to
  // raise the alpha.
  guide->fingerwi->SetAlpha(0.0f);
  auto* tween = fingerobj->AddComponent<engine::TweenPosition>();
  tween->duration = 0.8f;
  tween->style = engine::TweenStyle::PingPong;
  tween->ignoreTimeScale = true;
  // Off until step2, which sets both ends of the swing before it plays.
  tween->enabled = false;
  guide->fingeranima = tween;
  GameObject* dirobj = GameObject::Create("dirflag", go->transform());
  engine::Sprite* hint =
      ScreenWidgets::Picture(dirobj->transform(), "hint", "arrow", Vector3::zero(), 64.0f, 64.0f);
  hint->color = engine::Color(0.5f, 1.0f, 0.5f, 1.0f);
  hint->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
  guide->dirflag = dirobj->transform();
  guide->dirwi = dirobj->AddComponent<engine::Widget>();
  guide->dirwi->SetAlpha(0.0f);
  // The scene's components wake when it stands: the HUD is found, not asked for its instance.
  if (UIController* hud = GameObject::FindObjectOfType<UIController>()) {
    // A widget the HUD lacks becomes a null part, which Show and PointAt skip, so the guide still
    // runs without it.
    auto of = [](const auto& ref) -> GameObject* { return ref ? ref->gameObject() : nullptr; };
    guide->gunweaponobj = of(hud->machinegunbtn);
    guide->missileobj = of(hud->singlemissilebtn);
    guide->joystickobj = of(hud->joystickwi);
    guide->speedobj = of(hud->speedwi);
    guide->pauseobj = of(hud->pausebtn);
    guide->setobj = of(hud->setbtn);
    guide->midviewobj = of(hud->playerAimFlag);
  }
  if (auto* radar = GameObject::FindObjectOfType<minimapcontroller>())
    guide->minimapobj = radar->gameObject();
  // Of the steps, only step1 switches the overlay on again, through enable().
  go->SetActive(false);
  return guide;
}
