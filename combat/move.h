#pragma once

#include "engine/core/Component.h"

// Turns its object by the pointer rig's `newcontroller::joydir`: about its own Y by the
// horizontal offset, about its own X against the vertical one.
class move : public engine::Behaviour {
 public:
  float rotateY_angle = 30.0f;
  float rotateX_angle = 30.0f;

  void Update() override;
};
