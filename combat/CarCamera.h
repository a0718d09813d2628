#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// Looks at its target after every frame.
class CarCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;

  void LateUpdate() override;
};
