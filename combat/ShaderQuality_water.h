#pragma once

#include "engine/core/Component.h"

// Ties the global shader level of detail to the engine's quality level (the sea).
class ShaderQuality_water : public engine::Behaviour {
 public:
  int mCurrent = 600;

  void Update() override;
};
