#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/EditChaMode.h"

// Batch tool: turns on the switch of every listed EditChaMode and enables it.
class EditAllcha : public engine::Behaviour {
 public:
  std::vector<engine::Ref<EditChaMode>> allchamode;
  bool isrunflag = false;

  void Update() override;
  void Run();
};
