#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A base: its pose relative to the mount point it is placed under.
class JDController : public engine::Behaviour {
 public:
  engine::Vector3 pos;
  // Euler angles in degrees.
  engine::Vector3 rot;

  void setpos();
};
