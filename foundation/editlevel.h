#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Level-authoring tool: copies a campaign level's map markers (its children) into the battle
// store's level record. Runs on the next frame after its switch is turned on.
class editlevel : public engine::Behaviour {
 public:
  int32_t level = 0;
  bool isrunflag = false;

  void Update() override;
  void Run();
};
