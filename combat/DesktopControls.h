#pragma once

#include "engine/core/Component.h"

// The throttle buttons and the keyboard in place of the HUD's buttons: W or Up holds the
// accelerate button, S or Down the decelerate button, K the single-target missile button,
// L the multi-target missile button, Space the decoy button (while a missile is locked on).
// J (gun) and Z (speed effect) are read by the fighter itself; the mouse is touch 0, so a
// drag on the stick's area is the stick.
class DesktopControls : public engine::Behaviour {
 public:
  static constexpr int executionOrder = -100;

  // Held by the on-screen throttle buttons' press listeners.
  bool accButton = false;
  bool decButton = false;

  void Update() override;

  // A UI root with the stick on the left half of the screen (its lower three quarters), the
  // two throttle buttons on the right (accelerate above, decelerate below) and these controls.
  static DesktopControls* Build();
};
