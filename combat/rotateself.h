#pragma once

#include "engine/core/Component.h"

// Spins its object 160 degrees about its own Z axis every frame.
class rotateself : public engine::Behaviour {
 public:
  void Update() override;
};
