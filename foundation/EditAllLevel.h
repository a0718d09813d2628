#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/editlevel.h"

// Batch tool: collects the editlevel tools of its direct children, shows those children and
// turns every listed tool's switch on.
class EditAllLevel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<editlevel>> alllevel;
  bool isrunflag = false;

  void Update() override;
  void Run();
};
