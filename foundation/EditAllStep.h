#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/editsteppos.h"

// Batch tool: the same as EditAllLevel for the editsteppos tools of its direct children.
class EditAllStep : public engine::Behaviour {
 public:
  std::vector<engine::Ref<editsteppos>> allsteps;
  bool isrunflag = false;

  void Update() override;
  void Run();
};
