#pragma once

#include "battle/ResultUITeam.h"

// Team death match: the team with more plane kills wins.
class ResultUITDM : public ResultUITeam {
 public:
  ResultUITDM() : ResultUITeam(false) {}
  static ResultUITDM* Build(engine::Transform* uiroot);
};
