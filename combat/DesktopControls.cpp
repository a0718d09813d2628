/*
 * Builds an on-screen stick and two hold buttons, then merges them with the keyboard every frame.
 * Build creates the UI tree once, and the button callbacks only record whether each button is
 * down. Update combines those records with the key states and writes the result into the flags of
 * the plane controller and the fighter, which are found through their static instances.
 */
#include "combat/DesktopControls.h"

#include "combat/Joystick.h"
#include "combat/PlaneMoveController.h"
#include "combat/plane_smothfollow.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/GlobalInf.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Transform;
using engine::Vector2;

namespace {

// W must offer SetDimensions, as engine::Widget and engine::Sprite do here; the position is
// relative to the parent.
template <class W>
W* UIWidget(const char* name, Transform* parent, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
  W* w = go->AddComponent<W>();
  w->SetDimensions(size.x, size.y);
  return w;
}

engine::Sprite* UISprite(const char* name, const char* sprite, Transform* parent, Vector2 at, Vector2 size) {
  auto* s = UIWidget<engine::Sprite>(name, parent, at, size);
  s->spriteName = sprite;
  return s;
}

}  // namespace

DesktopControls* DesktopControls::Build() {
  const float w = GlobalInf::screenRatioWidth;
  GameObject* root = GameObject::Create("UI Root");
  root->AddComponent<engine::UIRoot>();
  GameObject* stickObject = GameObject::Create("Joystick", root->transform());
  // The stick object stays inactive until its widgets, curve and offset are assigned, so Joystick
  // is not switched on with those fields half filled.
  stickObject->SetActive(false);
  stickObject->transform()->SetLocalPosition({-w * 0.5f, -240.0f, 0.0f});
  auto* stick = stickObject->AddComponent<Joystick>();
  stick->allstick = stickObject->AddComponent<engine::Widget>();
  stick->joyStickAreaBtn =
      UIWidget<engine::Widget>("joyStickAreaBtn", stickObject->transform(), {}, {w * 0.5f, 360.0f});
  stick->outsideCircle =
      UISprite("outsideCircle", "stick_base", stickObject->transform(), {}, {120.0f, 120.0f});
  stick->insideCircle = UISprite("insideCircle", "stick_knob", stickObject->transform(), {}, {56.0f, 56.0f});
  // A straight line from (-1, -1) to (1, 1) passes tilt through unchanged: 0.5 gives 0.5.
  stick->gravityCurve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
  // The keys tilt a device lying flat on the desk (engine Input), so flat is the neutral hold:
  // no key held reads as level flight.
  stick->gravityOffsetX = 0.0f;
  stickObject->SetActive(true);

  auto* controls = root->AddComponent<DesktopControls>();
  // The member pointer lets one lambda serve both buttons. The press callback outlives Build, so
  // it copies controls and held instead of referring to locals; release arrives as pressed = false
  // and clears the flag.
  auto button = [&](const char* name, const char* sprite, float y, bool DesktopControls::*held) {
    engine::Sprite* b = UISprite(name, sprite, root->transform(), {w * 0.5f - 70.0f, y}, {90.0f, 70.0f});
    b->depth = 10;
    engine::EventListener::Get(b->gameObject())
        ->onPress.Add(controls, [controls, held](GameObject*, bool pressed) { controls->*held = pressed; });
  };
  button("accbtn", "button_blue", -60.0f, &DesktopControls::accButton);
  // The buttons sit 90 units apart and are 70 high, which leaves a gap of 20 between them.
  button("decbtn", "button_grey", -150.0f, &DesktopControls::decButton);
  return controls;
}

void DesktopControls::Update() {
  // Button and keys are ORed, so letting go of W while the button is still held keeps
  // accelerating. Accelerate and decelerate can both be true; both are passed on as they are.
  const bool acc = accButton || Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow);
  const bool dec = decButton || Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
  if (PlaneMoveController* pivot = PlaneMoveController::instance) {
    pivot->accflagstate = acc;
    pivot->decflagstate = dec;
  }
  plane_smothfollow* fighter = plane_smothfollow::instance;
  // The pivot already has its flags by now; without a fighter only the fighter's controls are
  // skipped.
  if (!fighter) return;
  fighter->accflag = acc;
  fighter->decflag = dec;
  // Written every frame, so releasing the key clears the flag and a value set elsewhere is
  // overwritten.
  fighter->singlemissileFlag = Input::GetKey(KeyCode::K);
  fighter->guidedmissileFlag = Input::GetKey(KeyCode::L);
  // The decoy button works while an enemy missile is locked on the player.
  if (Input::GetKeyDown(KeyCode::Space) && !fighter->isdied && !fighter->curMissileAimlist.empty())
    fighter->youdaodanfire();
}
