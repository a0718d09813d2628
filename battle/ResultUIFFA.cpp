/*
 * Turns a finished match into a ranked board and a reward. Fill gathers the other pilots and the
 * player, sorts them and writes the rows; the player's index in that order then decides the
 * reward. Build creates the rows, so it has to run before Fill can show anything in them.
 */
#include "battle/ResultUIFFA.h"

#include <algorithm>
#include <string>

#include "CommonBase/Platform.h"
#include "battle/ResultBoard.h"
#include "battle/ResultLayout.h"
#include "battle/Scoreboard.h"
#include "battle/TasksController.h"
#include "combat/ai/AIPool.h"
#include "combat/plane_smothfollow.h"
#include "foundation/DataController.h"
#include "foundation/GamePlayerprefs.h"
#include "foundation/GlobalInf.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void ResultUIFFA::sortinfo() {
  Scoreboard::Sort(allfightinfo, false);
}

void ResultUIFFA::init_ui_info() {
  allfightinfo = AIPool::instance ? AIPool::instance->GetFightInfo() : std::vector<planefightinfo>{};
  // Added before the sort so that the player is ranked among the others.
  if (plane_smothfollow::instance) allfightinfo.push_back(plane_smothfollow::instance->GetPlayerFightinfo());
  sortinfo();
  const int player = ResultBoard::Fill(rateinfo, allfightinfo, GlobalInf::ai_names, false, true);
  // A negative index becomes 0, so the reward calculation gets no place below zero.
  ranknum = std::max(player, 0);
  PlaySuccess();
}

void ResultUIFFA::Fill() {
  init_ui_info();
  const DataController* store = DataController::instance;
  // A negative mode counts as 0; one past the end of the table leaves challdata as it was.
  const size_t mode = static_cast<size_t>(std::max(GlobalInf::chanllenge_mode, 0));
  if (store && mode < store->ffadata.size()) challdata = store->ffadata[mode].challdata;
  const TasksController* runner = TasksController::instance;
  const float e = runner ? Elapsed(runner->freeforall) : 0.0f;
  TimeEvent(4, e);
  const std::array<float, 5> ratios =
      store ? store->resultratio : std::array<float, 5>{1.3f, 1.0f, 0.8f, 0.6f, 0.5f};
  // Time is passed as a share of 300 seconds, so 150 seconds gives 0.5.
  rewardShow(ResultRewards::FreeForAll(e / 300.0f, ranknum, ratios, challdata), challdata.dropitem.dropid,
             challdata.dropitem.gailv);
  // Capped only after the rewards have used the uncapped place: index 7 is reported as 4.
  ranknum = std::min(ranknum, 4);
  Platform::zelkEvent_ffa(ranknum);
  saveAchi([](ResultUIChallenge&) {
    if (plane_smothfollow::instance)
      GamePlayerprefs::instance->saveitemachi(15, plane_smothfollow::instance->contikill);
  });
}

ResultUIFFA* ResultUIFFA::Build(engine::Transform* uiroot) {
  GameObject* root = ResultLayout::Root("ResultUIFFA", uiroot, 20, 0.8f);
  ResultUIFFA* ui = root->AddComponent<ResultUIFFA>();
  engine::Transform* t = root->transform();
  ResultLayout::Text("title", t, Vector3(0.0f, 212.0f, 0.0f), 500.0f, 36.0f, "Free for All",
                     Color(1.0f, 0.85f, 0.3f, 1.0f));
  // Rows 0 to 4 fill the left column and 5 to 9 the right; row 7 lands at x 200, y 96.
  for (int i = 0; i < 10; ++i) {
    const float x = i < 5 ? -200.0f : 200.0f;
    const float y = 150.0f - static_cast<float>(i % 5) * 27.0f;
    ui->rateinfo.push_back(ResultBoard::Row(t, x, y, false));
  }
  ui->BuildCommon(root, -40.0f);
  return ui;
}
