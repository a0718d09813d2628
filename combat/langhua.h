#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Shore foam: its stripes slide down to twice maxoffset and come back at half speed.
class langhua : public engine::Behaviour {
 public:
  float speed = 0.05f;
  float maxoffset = 0.1f;
  bool isup = true;

  void Start() override;
  void Update() override;

 private:
  engine::Material* material = nullptr;
};
