#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Shakes the HUD root after a hit, dying away by 1.1 a frame.
class UIshake : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> m_transform;
  bool isshake = false;
  float shake = 0.0f;

  void Update() override;
  void showshake();
  void stopshake();
};
