#pragma once

#include "engine/core/Component.h"

// The keyboard beside the HUD's buttons, through the HUD's own button handlers: W or Up holds
// the accelerate button, S or Down the decelerate button, J the gun, K the single-target
// missile, L the multi-target missile, Space the decoy button. Z (speed effect) is read by
// the fighter itself; the mouse is touch 0, so it works the HUD's stick and buttons.
class DesktopControls : public engine::Behaviour {
 public:
  static constexpr int executionOrder = -100;

  void Update() override;

  static DesktopControls* Build();

 private:
  bool acc_ = false;
  bool dec_ = false;
};
