/*
 * Fills both teams' scoreboards at each opening from freshly fetched records: each list is sorted,
 * its first five entries go into the rows and their kills add up to the team's score. Buildings()
 * is the one switch between the two team modes; it steers the ranking, the row contents and the
 * sum alike.
 */
#include "battle/PauseUITDM.h"

#include "battle/GameUIController.h"
#include "battle/Scoreboard.h"
#include "battle/TasksController.h"
#include "combat/ai/AIPool.h"
#include "combat/ai/FriendPool.h"
#include "combat/plane_smothfollow.h"
#include "foundation/GlobalInf.h"
#include "foundation/MyMath.h"

void PauseUITDM::init_ui_info() {
  const TasksController* runner = TasksController::instance;
  if (timelabel && runner && runner->CurTask) timelabel->text = MyMath::TimeSet(runner->CurTask->TimeCal);
  enemyfightinfo = AIPool::instance ? AIPool::instance->GetFightInfo() : std::vector<planefightinfo>{};
  frifightinfo = FriendPool::instance ? FriendPool::instance->GetFightInfo() : std::vector<planefightinfo>{};
  // The player's record comes from a separate source and must be added before the sort to get a
  // rank in the team.
  if (plane_smothfollow::instance) frifightinfo.push_back(plane_smothfollow::instance->GetPlayerFightinfo());
  const bool buildings = Buildings();
  Scoreboard::Sort(enemyfightinfo, buildings);
  Scoreboard::Sort(frifightinfo, buildings);
  int ai = 0;
  int fri = 0;
  // Reads through selfinfo without a test, so every listed record must have one.
  auto score = [buildings](const planefightinfo& e) {
    return buildings ? e.selfinfo->killnum_build : e.selfinfo->killnum_plane;
  };
  // The totals cover just the records shown in the five rows. Three enemies with 3, 2 and 0 kills
  // give "Score:5", and rows 4 and 5 are filled from a null record, which adds nothing.
  for (int i = 1; i <= 5; ++i) {
    const size_t at = static_cast<size_t>(i - 1);
    const planefightinfo* enemy = at < enemyfightinfo.size() ? &enemyfightinfo[at] : nullptr;
    Scoreboard::Fill(infoLabelsAI[at], i, enemy, GlobalInf::ai_names, buildings);
    if (enemy) ai += score(*enemy);
    UIfightinfo& row = infoLabelsFri[at];
    if (row.bg) row.bg->spriteName = Scoreboard::Background(i);
    const planefightinfo* friend_ = at < frifightinfo.size() ? &frifightinfo[at] : nullptr;
    Scoreboard::Fill(row, i, friend_, GlobalInf::fri_names, buildings);
    if (friend_) fri += score(*friend_);
  }
  if (aiScore) aiScore->text = "Score:" + std::to_string(ai);
  if (friScore) friScore->text = "Score:" + std::to_string(fri);
}

void PauseUITDM::Resume() {
  if (GameUIController::instance) GameUIController::instance->disable_pause_tdm();
}

void PauseUITDM::OpenResult() {
  if (GameUIController::instance) GameUIController::instance->enable_result_tdm();
}
