#pragma once

#include "battle/PauseUITDM.h"

// Defend the base pause: the team scoreboards with destroyed buildings, ranked and scored by them.
class PauseUIDTB : public PauseUITDM {
 protected:
  void Resume() override;
  void OpenResult() override;
  bool Buildings() const override { return true; }
};
