#pragma once

#include "battle/ResultUITeam.h"

// Defend the base: the team that destroyed more buildings wins.
class ResultUIDTB : public ResultUITeam {
 public:
  ResultUIDTB() : ResultUITeam(true) {}
  static ResultUIDTB* Build(engine::Transform* uiroot);
};
