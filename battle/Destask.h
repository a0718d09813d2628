#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Turns the destination marker toward the battle camera.
class Destask : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> mTrans;

  void Start() override;
  void Update() override;
};
