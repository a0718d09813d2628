#pragma once

#include <array>
#include <vector>

#include "battle/PauseScreen.h"
#include "battle/UIfightinfo.h"
#include "engine/ui/Label.h"
#include "foundation/FightRecords.h"

// Team death match pause: the match time left and both teams' scoreboards, five rows each.
class PauseUITDM : public ChallengePause {
 public:
  engine::Ref<engine::Label> timelabel;
  std::vector<planefightinfo> enemyfightinfo;
  std::vector<planefightinfo> frifightinfo;
  std::array<UIfightinfo, 5> infoLabelsFri;
  std::array<UIfightinfo, 5> infoLabelsAI;
  engine::Ref<engine::Label> friScore;
  engine::Ref<engine::Label> aiScore;

 protected:
  void init_ui_info() override;
  void Resume() override;
  void OpenResult() override;
  // Defend the base ranks and scores by destroyed buildings.
  virtual bool Buildings() const { return false; }
};
