#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Joystick;

// Keyboard and mouse in place of the touch controls: a mouse drag (touch 0) is the stick,
// W or Up holds the accelerate button, S or Down the decelerate button, K the single-target
// missile button, L the multi-target missile button, Space the decoy button. J (gun) and
// Z (speed effect) are read by the fighter itself.
class DesktopControls : public engine::Behaviour {
 public:
  static constexpr int executionOrder = -100;

  engine::Ref<Joystick> joystick;

  void Update() override;
};
