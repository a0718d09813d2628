/*
 * Fills the free-for-all scoreboard at each opening: it collects the fighters' records anew, ranks
 * them and writes them into ten fixed rows. Continue and quit go to the GameUIController.
 */
#include "battle/PauseUIFFA.h"

#include "battle/GameUIController.h"
#include "battle/Scoreboard.h"
#include "battle/TasksController.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "foundation/GlobalInf.h"
#include "foundation/MyMath.h"

void PauseUIFFA::init_ui_info() {
  const TasksController* runner = TasksController::instance;
  if (timelabel && runner && runner->CurTask) timelabel->text = MyMath::TimeSet(runner->CurTask->TimeCal);
  allfightinfo = AIPool::instance ? AIPool::instance->GetFightInfo() : std::vector<planefightinfo>{};
  // The player's record joins the others before the sort, so that it is ranked among them.
  if (plane_smothfollow::instance) allfightinfo.push_back(plane_smothfollow::instance->GetPlayerFightinfo());
  Scoreboard::Sort(allfightinfo, false);
  for (int i = 1; i <= 10; ++i) {
    const size_t at = static_cast<size_t>(i - 1);
    UIfightinfo& row = rateinfo[at];
    // Each column of five starts with B.
    if (row.bg) row.bg->spriteName = Scoreboard::Background(i <= 5 ? i : i - 5);
    // Ranks without a fighter get a null record: with eight fighters, rows 9 and 10 do. Fighters
    // beyond the tenth are not listed.
    Scoreboard::Fill(row, i, at < allfightinfo.size() ? &allfightinfo[at] : nullptr, GlobalInf::ai_names,
                     false);
  }
}

void PauseUIFFA::Resume() {
  if (GameUIController::instance) GameUIController::instance->disable_pause_ffa();
}

void PauseUIFFA::OpenResult() {
  if (GameUIController::instance) GameUIController::instance->enable_result_ffa();
}
