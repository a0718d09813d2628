#include "combat/DesktopControls.h"

#include "battle/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::KeyCode;

DesktopControls* DesktopControls::Build() {
  return engine::GameObject::Create("DesktopControls")->AddComponent<DesktopControls>();
}

namespace {

// Presses and releases a HUD button as the key goes down and up.
void Follow(KeyCode key, UIController* hud, void (UIController::*button)(engine::GameObject*, bool)) {
  if (Input::GetKeyDown(key)) (hud->*button)(nullptr, true);
  if (Input::GetKeyUp(key)) (hud->*button)(nullptr, false);
}

}  // namespace

void DesktopControls::Update() {
  UIController* hud = UIController::instance;
  if (!hud) return;
  // Either key of a pair holds the throttle button.
  const bool acc = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow);
  const bool dec = Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
  if (acc != acc_) hud->pressacc(nullptr, acc_ = acc);
  if (dec != dec_) hud->pressdec(nullptr, dec_ = dec);
  Follow(KeyCode::J, hud, &UIController::machineBtn);
  Follow(KeyCode::K, hud, &UIController::singleMissileBtn);
  Follow(KeyCode::L, hud, &UIController::missileBtn);
  Follow(KeyCode::Space, hud, &UIController::youdaodanBtn);
}
