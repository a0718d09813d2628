#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

// The first battle's overlay: hides the HUD's controls at the start and reveals them one by one,
// with a pointing finger and a stick-direction hint. Its tweens run in unscaled time: the
// tutorial stops the game time while it waits.
class GameGuideUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> fingerflag;
  engine::Ref<engine::Widget> fingerwi;
  engine::Ref<engine::Transform> panelparent;
  engine::Ref<engine::Transform> dirflag;
  engine::Ref<engine::Widget> dirwi;
  engine::Ref<engine::GameObject> curshow;
  engine::Ref<engine::GameObject> uiobj;
  engine::Ref<engine::GameObject> gunweaponobj;
  engine::Ref<engine::GameObject> missileobj;
  engine::Ref<engine::GameObject> minimapobj;
  engine::Ref<engine::GameObject> joystickobj;
  engine::Ref<engine::GameObject> speedobj;
  engine::Ref<engine::GameObject> pauseobj;
  engine::Ref<engine::GameObject> midviewobj;
  engine::Ref<engine::GameObject> setobj;
  engine::Ref<engine::TweenPosition> fingeranima;

  void stepstart();
  void enable();
  void step1();
  void step2();
  void step3();
  void step4_gun();
  void step4();
  void step4_missile();
  void disappear_finger();
  void disappear_dir();
  void disable();

  // The overlay, the finger and the hint, built hidden under the screens' root; the HUD's
  // parts are looked up on the HUD.
  static GameGuideUI* Build(engine::Transform* uiroot);

 private:
  engine::GameObject* Overlay();
  // The finger moved under `part`'s parent at its local position + offset, turned, shown.
  void PointAt(engine::GameObject* part, engine::Vector3 offset, float angle);
  static void Show(engine::GameObject* part, bool on);
};
