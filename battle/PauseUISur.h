#pragma once

#include "battle/PauseScreen.h"
#include "engine/ui/Label.h"

// Survival pause: the waves cleared and the best of this difficulty.
class PauseUISur : public ChallengePause {
 public:
  engine::Ref<engine::Label> wavelabel;
  engine::Ref<engine::Label> bestlabel;

  void initinfo();

 protected:
  void init_ui_info() override { initinfo(); }
  void Resume() override;
  void OpenResult() override;
};
