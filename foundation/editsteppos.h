#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Level-authoring tool: the spawn poses of a mission step's groups and its destination, from
// its children "enemy1".."enemy6", "fri1".."fri6" and "despos".
class editsteppos : public engine::Behaviour {
 public:
  int32_t stepid = 0;
  bool isrunflag = false;

  void Update() override;
  void Run();
};
