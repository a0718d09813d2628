#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// A ship's wake: its stripes run back at a steady speed along x or y.
class shiplanghua : public engine::Behaviour {
 public:
  float speed = 0.1f;
  bool isx = false;

  void Start() override;
  void Update() override;

 private:
  engine::Material* material = nullptr;
};
