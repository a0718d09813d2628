#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Turns its object 100 degrees per second about the world vertical (radar dishes).
class Rotate : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 angle;
};
