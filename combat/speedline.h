#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Scrolls its renderer's stripes with game time (speed lines).
class speedline : public engine::Behaviour {
 public:
  float speed = 1.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Material* material = nullptr;
};
