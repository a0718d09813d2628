#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// Keeps its object turned toward the main camera (billboards).
class lookatcam : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> selftra;
  engine::Ref<engine::Transform> camtra;
};
