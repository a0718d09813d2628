#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Level-authoring tool: the map layout of one challenge difficulty from its children.
// challmode: 0 team death match, 1 survival, 2 defend the base, 3 free for all.
class EditChaMode : public engine::Behaviour {
 public:
  int32_t challmode = 0;
  int32_t modetype = 0;
  bool isrunflag = false;

  void Update() override;
  void Run();
};
