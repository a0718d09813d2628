#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

// One dial tape of the HUD: turns with its value and shows only the ticks near the reading.
class TickMove : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> m_transform;
  std::vector<engine::Ref<engine::Sprite>> ticks;
  float rotationZ = 0.0f;
  float maxval = 1.0f;
  bool isspeed = true;

  void Start() override;
  void scrollmove(float val);
};
