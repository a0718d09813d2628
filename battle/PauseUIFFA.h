#pragma once

#include <array>
#include <vector>

#include "battle/PauseScreen.h"
#include "battle/UIfightinfo.h"
#include "engine/ui/Label.h"
#include "foundation/FightRecords.h"

// Free-for-all pause: the match time left and one scoreboard of every fighter, two columns of five.
class PauseUIFFA : public ChallengePause {
 public:
  engine::Ref<engine::Label> timelabel;
  std::vector<planefightinfo> allfightinfo;
  std::array<UIfightinfo, 10> rateinfo;

 protected:
  void init_ui_info() override;
  void Resume() override;
  void OpenResult() override;
};
